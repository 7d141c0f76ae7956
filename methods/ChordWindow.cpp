#include "methods/ChordWindow.h"

#include "main/MainWindow.h"
#include "methods/StepWindow.h"
#include "platform/Faults.h"
#include "texts/NumberTexts.h"

#include <cmath>

TForm2* Form2 = nullptr;

namespace {

// p / q; a zero denominator is a fault, never an infinity.
double Divide(double p, double q) {
    if (q == 0) {
        if (p == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return StoreDouble(static_cast<long double>(p) / q);
}

// True when f at `end` has the same strict sign as fx. f is evaluated only
// when fx is not 0, and at most once.
bool SameSign(double fx, double end) {
    return (fx < 0 && Form1->GetFunc(end) < 0) || (fx > 0 && Form1->GetFunc(end) > 0);
}

} // namespace

TForm2::TForm2() {
    setWindowTitle("Решение МЕТОДОМ ХОРД");
    SetClientSize(520, 391, true);
    CreateFormulaRows();
    Button1 = NextButton(this, 184, 344, 161);
    CreateResultBox();
    Bind(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    AddStepButtons(Button1, [this] { Button1Click(); });
}

// The chain x(n) = (ends put in) = (values of f put in) = (computed) = x(n).
void TForm2::CreateFormulaRows() {
    Label1 = StyledLabel(this, 8, 16, "x", 19, true);
    Label2 = StepNumberLabel(this, 18, 8);
    Label3 = StyledLabel(this, 48, 16, "=", 19);
    Label4 = new TLabel(this, 72, 8, "Label4");
    Bevel1 = new TBevel(this, 64, 27, 329, 17);
    Label5 = new TLabel(this, 72, 32, "Label5");
    Label6 = StyledLabel(this, 400, 16, "=", 19);

    Label7 = StyledLabel(this, 48, 80, "=", 19);
    Label8 = new TLabel(this, 72, 72, "Label4");
    Bevel2 = new TBevel(this, 64, 91, 329, 17);
    Label10 = new TLabel(this, 72, 96, "Label5");
    Label9 = StyledLabel(this, 400, 80, "=", 19);

    Label11 = StyledLabel(this, 48, 144, "=", 19);
    Label12 = new TLabel(this, 72, 136, "Label4");
    Bevel3 = new TBevel(this, 64, 155, 329, 17);
    Label14 = new TLabel(this, 72, 160, "Label5");
    Label13 = StyledLabel(this, 400, 144, "=", 19);
    Label15 = new TLabel(this, 424, 144, "Label15");
}

// The difference row, the f(x) row, the new interval and, over the last two,
// the end mark with the root.
void TForm2::CreateResultBox() {
    GroupBox1 = new TGroupBox(this, 16, 184, 489, 153);
    Label21 = StyledLabel(GroupBox1, 16, 33, "|x      - x    | =", 19);
    Label22 = StepNumberLabel(GroupBox1, 30, 23);
    Label20 = StepNumberLabel(GroupBox1, 79, 23);
    Label18 = new TLabel(GroupBox1, 128, 37, "Label18");
    Label16 = StyledLabel(GroupBox1, 16, 73, "f(x    ) =", 19, true);
    Label17 = StepNumberLabel(GroupBox1, 40, 61);
    Label24 = new TLabel(GroupBox1, 96, 77, "Label24");
    Label19 = StyledLabel(GroupBox1, 292, 73, "=>    [a ;  b]", 19, true);
    Label25 = EndMarkLabel(GroupBox1, 16, 80);
    Label26 = RootLabel(GroupBox1, 64, 112);
}

QString TForm2::SetFormat(double& Value) {
    return QString::fromStdString(RoundedDisplayText(Value, Digits));
}

void TForm2::Button1Click() {
    if (StepNo == 0)
        emit SolutionStarted();
    RunStep([this] { MetodHord(); });
}

void TForm2::MetodHord() {
    if (StepNo == 0)
        ShowFirstStepRows();
    ++StepNo;
    Label2->setText(StepText(StepNo));

    const QString sa = SetFormat(ValA);
    const QString sb = SetFormat(ValB);
    WriteEndsRow(sa, sb);

    double fa = Form1->GetFunc(ValA);
    double fb = Form1->GetFunc(ValB);
    const QString sfa = SetFormat(fa);
    const QString sfb = SetFormat(fb);
    WriteValuesRow(sa, sb, sfa, sfb);

    double x = ChordPoint(fa, fb);
    const QString sx = SetFormat(x);
    Label15->setText(sx);

    // The first step never ends the solution.
    if (StepNo >= 2 && !DistanceAboveEps(x, sx)) {
        ShowRoot(sx);
        return;
    }
    const double fx = WriteFunctionRow(x, sx);
    MoveEnd(x, fx);
    WriteIntervalRow();
    XPrev = x;
}

// A new solution starts without the difference row and the end of the last one.
void TForm2::ShowFirstStepRows() {
    SetShown({Label21, Label20, Label22, Label18, Label25, Label26}, false);
    SetShown({Label16, Label17, Label24, Label19}, true);
}

void TForm2::WriteEndsRow(const QString& sa, const QString& sb) {
    Label4->setText(sa + "* f(" + sb + ")  -  " + sb + "* f(" + sa + ")");
    Label5->setText("f(" + sb + ")  -  f(" + sa + ")");
}

void TForm2::WriteValuesRow(const QString& sa, const QString& sb, const QString& sfa,
                            const QString& sfb) {
    Label8->setText(sa + " * " + sfb + DashMinus + sb + " * " + sfa);
    Label10->setText(sfb + DashMinus + sfa);
}

double TForm2::ChordPoint(double fa, double fb) {
    double p =
        StoreDouble(static_cast<long double>(ValA) * fb - static_cast<long double>(ValB) * fa);
    double q = StoreDouble(static_cast<long double>(fb) - fa);
    const QString sp = SetFormat(p);
    const QString sq = SetFormat(q);
    Label12->setText(sp);
    Label14->setText(sq);
    return Divide(p, q);
}

bool TForm2::DistanceAboveEps(double x, const QString& sx) {
    SetShown({Label21, Label20, Label22, Label18}, true);
    Label22->setText(StepText(StepNo));
    Label20->setText(StepText(StepNo - 1));
    const QString sp = SetFormat(XPrev);
    double d = StoreDouble(std::fabs(static_cast<long double>(XPrev) - x));
    const QString sd = SetFormat(d);
    Label18->setText(DifferenceRow(sp, sx, sd));
    const bool above = d > Eps;
    Label18->setText(Label18->text() + (above ? "   >  " : "   <  ") + ToleranceSign);
    return above;
}

// The end: the root stays on view and no further step can be asked for.
void TForm2::ShowRoot(const QString& sx) {
    Button1->setEnabled(false);
    Label26->setText("x = " + sx);
    SetShown({Label25, Label26}, true);
    SetShown({Label16, Label17, Label24, Label19}, false);
}

double TForm2::WriteFunctionRow(double x, const QString& sx) {
    Label17->setText(StepText(StepNo));
    double fx = Form1->GetFunc(x);
    const QString sfx = SetFormat(fx);
    Label24->setText("f(" + sx + ") = " + sfx);
    return fx;
}

// The end at which f has the same sign as at x takes x; a rounded f(x) of 0
// moves neither end.
void TForm2::MoveEnd(double x, double fx) {
    if (SameSign(fx, ValA))
        ValA = x;
    else if (SameSign(fx, ValB))
        ValB = x;
}

void TForm2::WriteIntervalRow() {
    const QString sa = SetFormat(ValA);
    const QString sb = SetFormat(ValB);
    Label19->setText("=>   [" + sa + " ; " + sb + "]");
}

std::vector<TRow> TForm2::Rows() const {
    return {
        {{Label1}, {Label2, nullptr, nullptr, true}, {Label3}, {Label4, Bevel1, Label5}, {Label6}},
        {{Label7}, {Label8, Bevel2, Label10}, {Label9}},
        {{Label11}, {Label12, Bevel3, Label14}, {Label13}, {Label15}},
        {{Label21},
         {Label22, nullptr, nullptr, true},
         {Label20, nullptr, nullptr, true},
         {Label18}},
        {{Label16}, {Label17, nullptr, nullptr, true}, {Label24}, {Label19}},
        {{Label25}},
        {{Label26}},
    };
}
