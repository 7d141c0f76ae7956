/*
 * Runs the bisection method one step per press of its button. Each step rounds the ends a and b,
 * writes their midpoint and tests the width of [a; b] against twice the tolerance. While the
 * interval is wider, the step evaluates f at a and at the midpoint and keeps the half where the
 * sign changes. PerformStep sets the order of these parts; TestWidth, WriteSignRow, Update and
 * ShowEnd each write one part of the window. The ends live in ValA and ValB, and StepNo counts the
 * steps.
 */
#include "methods/BisectionWindow.h"

#include "evaluator/Evaluator.h"
#include "request/SharedValues.h"
#include "methods/StepWindow.h"
#include "methods/ChordWindow.h"
#include "platform/Faults.h"
#include "texts/NumberTexts.h"

#include <cmath>

TMetodDel* MetodDel = nullptr;

TMetodDel::TMetodDel() {
    setWindowTitle("Решение МЕТОДОМ ПОЛОВИННОГО ДЕЛЕНИЯ");
    SetClientSize(518, 249, false);

    Label1 = new TLabel(this, 8, 16, "x");
    SetFontStyle(Label1, 19, true);
    Label2 = StepNumberLabel(this, 18, 8);
    Label3 = new TLabel(this, 48, 16, "=");
    SetFontStyle(Label3, 19);
    Label4 = new TLabel(this, 72, 8, "Label4");
    Bevel1 = new TBevel(this, 64, 27, 329, 17);
    Label5 = new TLabel(this, 216, 32, "2");
    Label13 = new TLabel(this, 392, 16, "=");
    SetFontStyle(Label13, 19);
    Label15 = new TLabel(this, 416, 16, "Label15");

    Button1 = NextButton(this, 176, 208, 161);
    GroupBox1 = new TGroupBox(this, 8, 64, 497, 137);
    Label21 = new TLabel(GroupBox1, 16, 33, "|a  -  b| =");
    SetFontStyle(Label21, 19);
    Label18 = new TLabel(GroupBox1, 88, 37, "Label18");
    Label7 = new TLabel(GroupBox1, 40, 72, "f(a) =");
    SetFontStyle(Label7, 19, true);
    Label8 = new TLabel(GroupBox1, 96, 74, "Label8");
    Label16 = new TLabel(GroupBox1, 16, 105, "f(x    ) =");
    SetFontStyle(Label16, 19, true);
    Label6 = StepNumberLabel(GroupBox1, 38, 98);
    Label24 = new TLabel(GroupBox1, 96, 107, "f(gsg) =");
    Label19 = new TLabel(GroupBox1, 252, 89, "=>    [a ;  b]");
    SetFontStyle(Label19, 19, true);
    Label25 = EndMarkLabel(GroupBox1, 184, 64);
    Label26 = RootLabel(GroupBox1, 264, 104);

    Bind(Button1, &QPushButton::clicked, this, &TMetodDel::Button1Click);
    AddStepButtons(Button1, [this] { Button1Click(); });
}

// SolutionStarted is emitted first so the base window shrinks back before the step lays out its
// rows; the step then runs at once, so the window opens with its first step already written.
void TMetodDel::FormActivate() {
    emit SolutionStarted();
    SetShown({Label21, Label18}, true);
    SetShown({Label7, Label8, Label16, Label24, Label6, Label19, Label25, Label26}, false);
    Button1->setEnabled(true);
    Button1Click();
}

void TMetodDel::Button1Click() {
    RunStep([this] { PerformStep(); });
}

void TMetodDel::PerformStep() {
    // n keeps this step's number for the labels below, because TestWidth may reset StepNo to 0
    // first.
    ++StepNo;
    const int n = StepNo;
    Label2->setText(StepText(n));
    // SetFormat rounds ValA and ValB in place, so the midpoint is taken of the rounded ends, as
    // they are shown: a = 1 and b = 2 give c = 1.5.
    const QString sa = Form2->SetFormat(ValA);
    const QString sb = Form2->SetFormat(ValB);
    Label4->setText(sa + "  +  " + sb);
    // The sum is formed in long double and stored back as a double.
    double c = StoreDouble((static_cast<long double>(ValA) + ValB) / 2);
    const QString sc = Form2->SetFormat(c);
    Label15->setText(sc);
    TestWidth(sa, sb, sc);
    // StepNo is 0 here only when TestWidth has ended the solution, so f is not evaluated at all on
    // that step.
    if (StepNo == 0)
        return;
    SetShown({Label7, Label8, Label16, Label24, Label6, Label19}, true);
    // With f(x) = x*x - 2 on [1; 2], f(1) = -1 and f(1.5) = 0.25 differ in sign, so Update moves b
    // to 1.5 and the new interval is [1; 1.5].
    const double fa = WriteSignRow(Label8, sa, ValA);
    Label6->setText(StepText(n));
    const double fc = WriteSignRow(Label24, sc, c);
    Update(fa, fc, c);
    // An exact zero at the midpoint ends the solution without the width test; the f(x(n)) row
    // stays on view above the root.
    if (fc == 0) {
        SetShown({Label19, Label7, Label8, Label21, Label18}, false);
        ShowEnd(sc);
    }
}

// The width is compared after rounding, and the test is <=: with Eps = 0.001, a width of exactly
// 0.002 already ends the solution.
void TMetodDel::TestWidth(const QString& sa, const QString& sb, const QString& sc) {
    double w = StoreDouble(std::fabs(static_cast<long double>(ValA) - ValB));
    const QString sw = Form2->SetFormat(w);
    const QString row = DifferenceRow(sa, sb, sw);
    if (w <= 2.0L * Eps) {
        Label18->setText(row + "   <  2*" + ToleranceSign);
        StepNo = 0;
        SetShown({Label7, Label8, Label16, Label24, Label6, Label19}, false);
        ShowEnd(sc);
    } else {
        Label18->setText(row + "   >  2*" + ToleranceSign);
    }
}

// f is rounded in place before its sign is tested, so the written sign and the returned value
// match the shown text.
double TMetodDel::WriteSignRow(TLabel* row, const QString& sx, double x) {
    double f = CalcExpr(FunctionText(TFunctionField::Bisection), x);
    const QString sf = Form2->SetFormat(f);
    row->setText("f(" + sx + ") = " + sf + (f > 0 ? "  > 0" : "  < 0"));
    return f;
}

// The same strict sign at a and at c moves a; every other case, a zero at either point included,
// moves b.
void TMetodDel::Update(double fa, double fc, double c) {
    if ((fa < 0 && fc < 0) || (fa > 0 && fc > 0))
        ValA = c;
    else
        ValB = c;
    const QString sa = Form2->SetFormat(ValA);
    const QString sb = Form2->SetFormat(ValB);
    Label19->setText("=>   [" + sa + " ; " + sb + "]");
}

void TMetodDel::ShowEnd(const QString& sx) {
    SetShown({Label25, Label26}, true);
    Label26->setText("x = " + sx);
    Button1->setEnabled(false);
}

// The rows follow the reading order; the last two hold the end mark and the root.
std::vector<TRow> TMetodDel::Rows() const {
    return {
        {{Label1},
         {Label2, nullptr, nullptr, true},
         {Label3},
         {Label4, Bevel1, Label5},
         {Label13},
         {Label15}},
        {{Label21}, {Label18}},
        {{Label7}, {Label8}, {Label19}},
        {{Label16}, {Label6, nullptr, nullptr, true}, {Label24}},
        {{Label25}},
        {{Label26}},
    };
}
