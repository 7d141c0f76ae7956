#pragma once
// The chord method window: one step of the method per press of "Далее >>>",
// each written out with the actual numbers. It also carries the rounding of
// values into display texts that every window uses.

#include "methods/StepWindow.h"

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

  private:
    void CreateFormulaRows();
    void CreateResultBox();

    void ShowFirstStepRows();
    void WriteEndsRow(const QString& sa, const QString& sb);
    void WriteValuesRow(const QString& sa, const QString& sb, const QString& sfa,
                        const QString& sfb);
    // Row 3: p and q rounded and written; returns p / q, not yet rounded.
    double ChordPoint(double fa, double fb);
    // The difference test; false when the distance is within the tolerance.
    bool DistanceAboveEps(double x, const QString& sx);
    void ShowRoot(const QString& sx);
    // The f(x) row; returns f(x) rounded.
    double WriteFunctionRow(double x, const QString& sx);
    void MoveEnd(double x, double fx);
    void WriteIntervalRow();
};

extern TForm2* Form2;
