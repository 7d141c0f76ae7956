#pragma once
// The bisection window: one halving of the interval per press of its button,
// written out with the midpoint, the width test and the signs of f.

#include "solve/BisectionSteps.h"
#include "stepwindows/StepWindow.h"

class TMetodDel : public TStepForm {
    Q_OBJECT
  public:
    TMetodDel();

    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TBevel* Bevel1;
    TLabel* Label5;
    TLabel* Label13;
    TLabel* Label15;
    TButton* Button1;
    TGroupBox* GroupBox1;
    TLabel* Label21;
    TLabel* Label18;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* Label16;
    TLabel* Label6;
    TLabel* Label24;
    TLabel* Label19;
    TLabel* Label25;
    TLabel* Label26;

    void FormActivate() override;
    // One step of the method.
    void Button1Click();

    std::vector<TRow> Rows() const override;

    // The numbers of the last step, as far as it got.
    const TBisectionStep& LastStep() const { return step_; }

  private:
    // The step itself.
    void PerformStep();

    TBisectionStep step_;
};

extern TMetodDel* MetodDel;
