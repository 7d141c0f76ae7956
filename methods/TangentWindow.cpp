/*
 * Shows Newton's method one step per click, starting from the XCur that the start window chose.
 * PerformStep, run through RunStep, numbers the step from StepNo and writes the formula with
 * x(n-1). It evaluates f and f' at XCur, takes x(n) = x(n-1) - f/f', and shows |x(n) - x(n-1)|.
 * TestDistance then either moves XCur on to x(n) for the next click, or at Eps or below shows the
 * root and disables the button. The first step runs as the window activates.
 */
#include "methods/TangentWindow.h"

#include "evaluator/Evaluator.h"
#include "request/SharedValues.h"
#include "methods/StepWindow.h"
#include "methods/ChordWindow.h"
#include "platform/Faults.h"
#include "texts/NumberTexts.h"

#include <cmath>

TMetodKas2* MetodKas2 = nullptr;


namespace {

// x - fx / dfx; a zero derivative is the division fault, 0/0 the invalid one.
double TangentStep(double x, double fx, double dfx) {
    if (dfx == 0) {
        if (fx == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    // Example: x = 2, fx = 1, dfx = 4 gives 2 - 0.25 = 1.75. The quotient is taken in long double,
    // and a non-finite result throws through StoreDouble.
    return StoreDouble(x - static_cast<long double>(fx) / dfx);
}

} // namespace

TMetodKas2::TMetodKas2() {
    setWindowTitle("Решение МЕТОДОМ КАСАТЕЬНЫХ (метод Ньютона)");
    SetClientSize(518, 310, false);
    CreateFormulaRows();
    CreateDifferenceBox();
    Button1 = NextButton(this, 176, 272, 153);
    Bind(Button1, &QPushButton::clicked, this, &TMetodKas2::Button1Click);
    AddStepButtons(Button1, [this] { Button1Click(); });
}

void TMetodKas2::CreateFormulaRows() {
    // Row 1: the formula with x(n-1) put in.
    Label1 = new TLabel(this, 8, 16, "x");
    SetFontStyle(Label1, 19, true);
    Label2 = StepNumberLabel(this, 18, 8);
    Label3 = new TLabel(this, 48, 16, "=");
    SetFontStyle(Label3, 19);
    Label13 = new TLabel(this, 72, 16, "Label13");
    Label23 = new TLabel(this, 160, 16, "-");
    SetFontStyle(Label23, 19, true);
    Label4 = new TLabel(this, 176, 8, "Label4");
    Bevel1 = new TBevel(this, 168, 27, 233, 17);
    Label5 = new TLabel(this, 176, 32, "Label5");
    Label6 = new TLabel(this, 400, 16, "=");
    SetFontStyle(Label6, 19);
    // Row 2: the values put in, and the new approximation.
    Label7 = new TLabel(this, 48, 80, "=");
    SetFontStyle(Label7, 19);
    Label16 = new TLabel(this, 72, 80, "Label16");
    Label24 = new TLabel(this, 160, 80, "-");
    SetFontStyle(Label24, 19, true);
    Label8 = new TLabel(this, 176, 72, "Label4");
    Bevel2 = new TBevel(this, 168, 91, 233, 17);
    Label10 = new TLabel(this, 176, 96, "Label5");
    Label9 = new TLabel(this, 400, 80, "=");
    SetFontStyle(Label9, 19);
    Label15 = new TLabel(this, 416, 80, "Label15");
}

void TMetodKas2::CreateDifferenceBox() {
    GroupBox1 = new TGroupBox(this, 6, 128, 507, 137);
    Label21 = new TLabel(GroupBox1, 16, 33, "|x      - x    | =");
    SetFontStyle(Label21, 19);
    Label22 = StepNumberLabel(GroupBox1, 30, 23);
    Label20 = StepNumberLabel(GroupBox1, 79, 23);
    Label18 = new TLabel(GroupBox1, 128, 37, "Label18");
    Label25 = EndMarkLabel(GroupBox1, 72, 64);
    Label26 = RootLabel(GroupBox1, 96, 104);
}

// The end mark and root labels are hidden and the button enabled again, because TestDistance shows
// and disables them when a run ends.
void TMetodKas2::FormActivate() {
    emit SolutionStarted();
    Label25->hide();
    Label26->hide();
    Button1->setEnabled(true);
    Button1Click();
}

// XCur goes to SetFormat by reference, so from here on it holds whatever SetFormat left in it.
// This must run before WriteValues, which evaluates at XCur.
QString TMetodKas2::WriteFormula(int n) {
    Label2->setText(StepText(n));
    const QString x = Form2->SetFormat(XCur);
    Label13->setText(x);
    Label4->setText("f(" + x + ")");
    Label5->setText("f'(" + x + ")");
    return x;
}

// f and f' come from the Tangent and TangentDerivative field texts evaluated at XCur. The x shown
// is the text from WriteFormula, not formatted again.
void TMetodKas2::WriteValues(const QString& x, double& fx, double& dfx) {
    fx = CalcExpr(FunctionText(TFunctionField::Tangent), XCur);
    dfx = CalcExpr(FunctionText(TFunctionField::TangentDerivative), XCur);
    const QString fText = Form2->SetFormat(fx);
    const QString dfText = Form2->SetFormat(dfx);
    Label16->setText(x);
    Label8->setText(fText);
    Label10->setText(dfText);
}

// At step 3 the box reads |x(3) - x(2)|. The absolute difference is taken in long double and
// narrowed by StoreDouble.
double TMetodKas2::WriteDifference(int n, double xn, const QString& nText, const QString& x) {
    Label22->setText(StepText(n));
    Label20->setText(StepText(n - 1));
    double d = StoreDouble(std::fabs(static_cast<long double>(xn) - XCur));
    const QString dText = Form2->SetFormat(d);
    // The new approximation stands first.
    Label18->setText(DifferenceRow(nText, x, dText));
    return d;
}

// A distance exactly equal to Eps counts as close enough and ends the run.
void TMetodKas2::TestDistance(double d, double xn, const QString& nText) {
    if (d > Eps) {
        Label18->setText(Label18->text() + "   >  " + ToleranceSign);
        XCur = xn;
        return;
    }
    // XCur keeps x(n-1); the root shown is x(n).
    Label18->setText(Label18->text() + "   <  " + ToleranceSign);
    Label25->show();
    Label26->show();
    Label26->setText("x = " + nText);
    Button1->setEnabled(false);
}

void TMetodKas2::Button1Click() {
    RunStep([this] { PerformStep(); });
}

// StepNo is incremented before use, so it counts the steps shown. xn passes through SetFormat
// before WriteDifference, so the distance and the next XCur use xn as SetFormat leaves it.
void TMetodKas2::PerformStep() {
    const int n = ++StepNo;
    const QString x = WriteFormula(n);
    double fx = 0;
    double dfx = 0;
    WriteValues(x, fx, dfx);
    double xn = TangentStep(XCur, fx, dfx);
    const QString nText = Form2->SetFormat(xn);
    Label15->setText(nText);
    const double d = WriteDifference(n, xn, nText, x);
    TestDistance(d, xn, nText);
}

std::vector<TRow> TMetodKas2::Rows() const {
    return {
        {{Label1},
         {Label2, nullptr, nullptr, true},
         {Label3},
         {Label13},
         {Label23},
         {Label4, Bevel1, Label5},
         {Label6}},
        {{Label7}, {Label16}, {Label24}, {Label8, Bevel2, Label10}, {Label9}, {Label15}},
        {{Label21},
         {Label22, nullptr, nullptr, true},
         {Label20, nullptr, nullptr, true},
         {Label18}},
        {{Label25}},
        {{Label26}},
    };
}
