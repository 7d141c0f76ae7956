#pragma once
// The tangent method's first window: chooses the initial approximation x(0)
// from the signs of f·f'' at the ends a and b.

#include "methods/StepWindow.h"

class TMetodKas : public TStepForm {
    Q_OBJECT
  public:
    TMetodKas();

    TButton* OKBtn;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;

    // Chooses x(0) into XCur and writes the two tests and the choice.
    void FormActivate() override;
    void ChooseStart();
    // Leads on to the steps window; this window closes after it.
    void OKBtnClick();

    std::vector<TRow> Rows() const override;

  private:
    // f and f'' at one end and their rounded product, written into `label`.
    static double WriteProduct(double end, TLabel* label);
    // A product not below 0 makes its end x(0); the label gets the sign.
    static void MarkSign(double end, double product, TLabel* label);
};

extern TMetodKas* MetodKas;
