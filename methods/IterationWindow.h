#pragma once
// The simple iteration window: x(n) = g(x(n-1)), one step per press of its
// button, written out with the previous value put into the formula.

#include "methods/StepWindow.h"

class TMetodIter : public TStepForm {
    Q_OBJECT
  public:
    TMetodIter();

    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TBevel* Bevel1;
    TLabel* Label21;
    TLabel* Label22;
    TLabel* Label20;
    TLabel* Label18;
    TLabel* Label25;
    TLabel* Label26;
    TButton* Button1;

    void FormActivate() override;
    // One step of the method.
    void Button1Click();

    std::vector<TRow> Rows() const override;

  private:
    // The step itself.
    void PerformStep();

    // The text of g with every "x" replaced by the value sx between spaces.
    static QString FormulaText(const QString& function, const QString& sx);
    // Rounds the distance between x (ValA) and g, writes its row and ends the
    // solution with the root g when the distance is at most the tolerance.
    void TestDistance(double g, const QString& sg, const QString& sx);
};

extern TMetodIter* MetodIter;
