#pragma once
// The combined method window: at each press the tangent from the end where
// f·f'' > 0 and the chord through both ends from the other, each written out
// with the actual numbers, the new interval and its width compared with 2e;
// at the end the root (a + b) / 2.

#include "solve/CombinedSteps.h"
#include "stepwindows/StepWindow.h"

class TMetodKomb : public TStepForm {
    Q_OBJECT
  public:
    TMetodKomb();

    // The signs of f·f'' at the ends.
    TLabel* Label3;
    TLabel* Label4;
    // The tangent: the end it moves, x − f/f' with x put in, then the values.
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label5;
    TLabel* Label13;
    TLabel* Label23;
    TLabel* Label6;
    TBevel* Bevel1;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* Label11;
    TLabel* Label16;
    TLabel* Label24;
    TLabel* Label9;
    TBevel* Bevel2;
    TLabel* Label10;
    TLabel* Label12;
    TLabel* Label15;
    // The chord: the end it moves, the formula with the ends, the values, p / q.
    TLabel* Label29;
    TLabel* Label30;
    TLabel* Label28;
    TLabel* Label31;
    TBevel* Bevel3;
    TLabel* Label32;
    TLabel* Label33;
    TLabel* Label34;
    TLabel* Label35;
    TBevel* Bevel4;
    TLabel* Label36;
    TLabel* Label37;
    TLabel* Label38;
    TLabel* Label39;
    TBevel* Bevel5;
    TLabel* Label40;
    TLabel* Label41;
    TLabel* Label42;
    // The new interval, its width, and the end.
    TGroupBox* GroupBox1;
    TLabel* Label19;
    TLabel* Label21;
    TLabel* Label18;
    TLabel* Label25;
    TLabel* Label27;
    TLabel* Label26;
    TButton* Button1;

    // Begins a solution: enables the button and performs the first step.
    void FormActivate() override;
    // Performs one step.
    void Button1Click();

    std::vector<TRow> Rows() const override;

    // The numbers of the last step, as far as it got.
    const TCombinedStep& LastStep() const { return step_; }

  private:
    void PerformStep();
    void CreateTangentRows();
    void CreateChordRows();
    void CreateResultBox();

    TCombinedStep step_;
};

extern TMetodKomb* MetodKomb;
