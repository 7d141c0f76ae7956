#pragma once
// The secant method window: one step x(n+1) = x(n) − f(x(n))·(x(n) − x(n−1)) /
// (f(x(n)) − f(x(n−1))) per press, written out three times with the actual
// numbers, and the distance to x(n) compared with e.

#include "solve/SecantSteps.h"
#include "stepwindows/StepWindow.h"

class TMetodSek : public TStepForm {
    Q_OBJECT
  public:
    TMetodSek();

    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label13;
    TLabel* Label23;
    TLabel* Label4;
    TBevel* Bevel1;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label16;
    TLabel* Label24;
    TLabel* Label8;
    TBevel* Bevel2;
    TLabel* Label10;
    TLabel* Label9;
    TLabel* Label11;
    TLabel* Label17;
    TLabel* Label27;
    TLabel* Label12;
    TBevel* Bevel3;
    TLabel* Label14;
    TLabel* Label19;
    TLabel* Label15;
    TGroupBox* GroupBox1;
    TLabel* Label21;
    TLabel* Label22;
    TLabel* Label20;
    TLabel* Label18;
    TLabel* Label25;
    TLabel* Label26;
    TButton* Button1;

    // Begins a solution: enables the button and performs the first step.
    void FormActivate() override;
    // Performs one step.
    void Button1Click();

    std::vector<TRow> Rows() const override;

    // The numbers of the last step, as far as it got.
    const TSecantStep& LastStep() const { return step_; }

  private:
    void PerformStep();
    void CreateFormulaRows();
    void CreateDifferenceBox();

    TSecantStep step_;
};

extern TMetodSek* MetodSek;
