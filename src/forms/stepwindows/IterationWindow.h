#pragma once
// The simple iteration window: x(n) = g(x(n-1)), one step per press of its
// button, written out with the previous value put into the formula.

#include "solve/IterationSteps.h"
#include "stepwindows/StepWindow.h"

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

    // The numbers of the last step, as far as it got.
    const TIterationStep& LastStep() const { return step_; }

  private:
    // The step itself.
    void PerformStep();

    TIterationStep step_;
};

extern TMetodIter* MetodIter;
