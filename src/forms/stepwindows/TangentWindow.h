#pragma once
// The tangent method's steps window: one step of x(n) = x(n-1) - f/f' per press,
// each written out with its numbers and the distance compared with e.

#include "solve/TangentSteps.h"
#include "stepwindows/StepWindow.h"

class TMetodKas2 : public TStepForm {
    Q_OBJECT
  public:
    TMetodKas2();

    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TBevel* Bevel1;
    TLabel* Label6;
    TLabel* Label8;
    TLabel* Label10;
    TLabel* Label7;
    TBevel* Bevel2;
    TLabel* Label9;
    TLabel* Label15;
    TGroupBox* GroupBox1;
    TLabel* Label26;
    TLabel* Label25;
    TLabel* Label21;
    TLabel* Label22;
    TLabel* Label18;
    TLabel* Label20;
    TLabel* Label13;
    TLabel* Label16;
    TLabel* Label23;
    TLabel* Label24;
    TButton* Button1;

    // Hides the end, enables the button and performs the first step.
    void FormActivate() override;
    // Performs one step.
    void Button1Click();

    std::vector<TRow> Rows() const override;

    // The numbers of the last step, as far as it got.
    const TTangentStep& LastStep() const { return step_; }

  private:
    // The step itself.
    void PerformStep();

    void CreateFormulaRows();
    void CreateDifferenceBox();

    TTangentStep step_;
};

extern TMetodKas2* MetodKas2;
