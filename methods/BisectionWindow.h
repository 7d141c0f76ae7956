#pragma once
// The bisection window: one halving of the interval per press of its button,
// written out with the midpoint, the width test and the signs of f.

#include "methods/StepWindow.h"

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

  private:
    // The step itself.
    void PerformStep();

    // Rounds the width of [a; b], writes its row and ends the solution with the
    // root sc when the width is at most twice the tolerance (StepNo becomes 0).
    void TestWidth(const QString& sa, const QString& sb, const QString& sc);
    // f at x, rounded, written into `row` with its sign after "f(" sx ") = ".
    double WriteSignRow(TLabel* row, const QString& sx, double x);
    // Moves the end whose f has the sign of fc to c and writes the new interval.
    void Update(double fa, double fc, double c);
    // The end mark, the root sx and the disabled button.
    void ShowEnd(const QString& sx);
};

extern TMetodDel* MetodDel;
