#pragma once
// The main window: the method pages, the evaluation at one x, the buttons
// of the two aids and the solve request that fills the shared values.

#include "platform/Controls.h"
#include "platform/QtPlatform.h"
#include "sharedvalues/SharedValues.h"

#include <array>

class TForm1 : public TForm, public TRequestSource {
    Q_OBJECT
  public:
    TForm1();

    TLabel* Label5;
    TEdit* Edit4;
    TGroupBox* GroupBox1;
    TButton* Button2;
    TLabel* Label6;
    TBitBtn* BitBtn1;
    TButton* Button1;
    TLabel* Label1;
    TTabbedNotebook* TabbedNotebook1;
    TLabel* Label9;
    TEdit* Edit1;
    TLabel* Label10;
    TEdit* Edit2;
    TLabel* Label7;
    TEdit* Edit5;
    TEdit* Edit3;
    TLabel* Label12;
    TLabel* Label13;
    TEdit* Edit11;
    TLabel* Label14;
    TEdit* Edit12;
    TLabel* Label15;
    TEdit* Edit13;
    TLabel* Label16;
    TEdit* Edit7;
    TLabel* Label2;
    TLabel* Label3;
    TEdit* Edit6;
    TLabel* Label4;
    TEdit* Edit9;
    TLabel* Label8;
    TEdit* Edit10;
    TLabel* Label11;
    TEdit* Edit14;
    TLabel* Label17;
    TEdit* Edit15;
    TLabel* Label18;
    TLabel* Label19;
    TEdit* Edit16;
    TLabel* Label20;
    TEdit* Edit17;
    TLabel* Label21;
    TLabel* Label22;
    TEdit* Edit18;
    TLabel* Label23;
    TLabel* Label24;
    TLabel* Label25;
    TEdit* Edit8;
    TBitBtn* BitBtn2;
    // The secant page.
    TLabel* Label26;
    TLabel* Label27;
    TEdit* Edit19;
    TLabel* Label28;
    TLabel* Label29;
    TEdit* Edit20;
    TLabel* Label30;
    TEdit* Edit21;
    TLabel* Label31;
    TEdit* Edit22;
    // The combined method's page.
    TLabel* Label32;
    TEdit* Edit23;
    TLabel* Label33;
    TEdit* Edit24;
    TLabel* Label34;
    TEdit* Edit25;
    TLabel* Label35;
    TEdit* Edit26;
    TLabel* Label36;
    TEdit* Edit27;
    TLabel* Label37;
    TEdit* Edit28;

    void Button1Click();
    void Button2Click();
    // The value of the chord page's function text at x.
    double GetFunc(double x);
    // The solve request.
    void BitBtn1Click();
    void FormCreate();
    void TabbedNotebook1Change(int NewTab);
    void Edit16KeyPress(QObject* Sender, QChar& Key);
    void Edit18KeyPress(QObject* Sender, QChar& Key);
    void BitBtn2Click();

    // The fields of a method's page by what they hold; null where the page has none.
    struct TPageFields {
        TEdit* A;   // a; x(0) of the iteration and the secant
        TEdit* B;   // b; x(1) of the secant
        TEdit* E;   // the tolerance e
        TEdit* F;   // f(x); g(x) of x = g(x) on the iteration page
        TEdit* DF;  // f'(x) of the tangent and the combined method
        TEdit* D2F; // f''(x)
    };
    const TPageFields& Fields(TMethod page) const;

    TMethod CurrentPage() const override;
    std::string FunctionText(TMethod page, TFunctionPart part) const override;
    void WriteInterval(TMethod page, const std::string& a, const std::string& b) override;
    void Solve() override;

  private:
    void CreatePage0(QWidget* page);
    void CreatePage1(QWidget* page);
    void CreatePage2(QWidget* page);
    void CreatePage3(QWidget* page);
    void CreatePage4(QWidget* page);
    void CreatePage5(QWidget* page);
    // Widens the window and the page control when the tabs need it.
    void FitTabs();
    TEdit* NumberField(QWidget* page, int left, int top, int width, const QString& text);
    TEdit* FormulaField(QWidget* page, int left, int top, int width, const QString& text);
    void SetTabOrder();
    // Reads one number field into a shared value.
    static void ReadField(const TEdit* field, double& value);
    // The sign check of the solve request: false when f(a) and f(b) are both
    // below 0 or both above 0.
    static bool SignsDiffer(const QString& function);

    std::array<TPageFields, AllMethods.size()> pages_{};
};

extern TForm1* Form1;
