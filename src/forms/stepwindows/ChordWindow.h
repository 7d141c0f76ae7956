#pragma once
// The chord method window: one step of the method per press of "Далее >>>",
// each written out with the actual numbers. It also carries the rounding of
// values into display texts that every window uses.

#include "solve/ChordSteps.h"
#include "stepwindows/StepWindow.h"

#include <QString>

class TForm2 : public TStepForm {
    Q_OBJECT
  public:
    TForm2();

    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TBevel* Bevel1;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* Label9;
    TBevel* Bevel2;
    TLabel* Label10;
    TLabel* Label11;
    TLabel* Label12;
    TLabel* Label13;
    TBevel* Bevel3;
    TLabel* Label14;
    TLabel* Label15;
    TLabel* Label16;
    TLabel* Label17;
    TLabel* Label18;
    TLabel* Label19;
    TLabel* Label20;
    TButton* Button1;
    TLabel* Label21;
    TLabel* Label22;
    TLabel* Label24;
    TGroupBox* GroupBox1;
    TLabel* Label25;
    TLabel* Label26;

    // The rounded display text of Value, which becomes the number it denotes.
    QString SetFormat(double& Value);
    void Button1Click();
    // One step of the chord method on ValA and ValB.
    void MetodHord();

    std::vector<TRow> Rows() const override;

    // The numbers of the last step, as far as it got.
    const TChordStep& LastStep() const { return step_; }

  private:
    void CreateFormulaRows();
    void CreateResultBox();

    TChordStep step_;
};

extern TForm2* Form2;
