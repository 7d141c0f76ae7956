/*
 * Runs simple iteration one step per press of its button. Each step rounds the current x kept in
 * ValA, writes the formula of g with that value put in, and evaluates and rounds g. It then tests
 * the distance between the old and new values against the tolerance. PerformStep sets this order,
 * FormulaText builds the written formula and TestDistance decides whether the solution ends.
 */
#include "methods/IterationWindow.h"

#include "evaluator/Evaluator.h"
#include "request/SharedValues.h"
#include "methods/StepWindow.h"
#include "methods/ChordWindow.h"
#include "platform/Faults.h"
#include "texts/NumberTexts.h"

#include <cmath>

TMetodIter* MetodIter = nullptr;

TMetodIter::TMetodIter() {
    setWindowTitle("Решение МЕТОДОМ ПРОСТОЙ ИТЕРАЦИИ");
    SetClientSize(481, 258, false);

    Label1 = new TLabel(this, 8, 16, "x");
    SetFontStyle(Label1, 19, true);
    Label2 = StepNumberLabel(this, 18, 8);
    Label3 = new TLabel(this, 48, 16, "=");
    SetFontStyle(Label3, 19);
    Label4 = new TLabel(this, 64, 16, "Label4");
    Label5 = new TLabel(this, 456, 16, "=");
    SetFontStyle(Label5, 19);
    Label6 = new TLabel(this, 48, 64, "=");
    SetFontStyle(Label6, 19);
    Label7 = new TLabel(this, 64, 64, "Label7");
    Bevel1 = new TBevel(this, 8, 96, 465, 17);
    Label21 = new TLabel(this, 16, 121, "|x      - x    | =");
    SetFontStyle(Label21, 19);
    Label22 = StepNumberLabel(this, 30, 111);
    Label20 = StepNumberLabel(this, 79, 111);
    Label18 = new TLabel(this, 128, 125, "Label18");
    Label25 = EndMarkLabel(this, 72, 152);
    Label26 = RootLabel(this, 120, 184);
    Button1 = NextButton(this, 160, 216, 161);

    Bind(Button1, &QPushButton::clicked, this, &TMetodIter::Button1Click);
    AddStepButtons(Button1, [this] { Button1Click(); });
}

// Hides the end mark and root of an earlier solution and runs the first step at once.
void TMetodIter::FormActivate() {
    emit SolutionStarted();
    Label25->hide();
    Label26->hide();
    Button1->setEnabled(true);
    Button1Click();
}

void TMetodIter::Button1Click() {
    RunStep([this] { PerformStep(); });
}

void TMetodIter::PerformStep() {
    ++StepNo;
    // Step n writes the distance between x(n) and x(n-1); on step 1 the lower index reads (0).
    const int n = StepNo;
    Label2->setText(StepText(n));
    const QString sx = Form2->SetFormat(ValA);
    const QString function = QString::fromStdString(FunctionText(TFunctionField::Iteration));
    Label4->setText(FormulaText(function, sx));
    // g is taken at the rounded x, the same value that is written into the formula.
    double g = CalcExpr(function.toStdString(), ValA);
    const QString sg = Form2->SetFormat(g);
    Label7->setText(sg);
    Label22->setText(StepText(n));
    Label20->setText(StepText(n - 1));
    TestDistance(g, sg, sx);
    // ValA takes g on every step, so the next press starts from the new value.
    ValA = g;
}

QString TMetodIter::FormulaText(const QString& function, const QString& sx) {
    QString text;
    // Every character x is replaced wherever it stands: with sx = 1.5, "x*x" becomes " 1.5 * 1.5
    // ".
    for (const QChar ch : function)
        text += ch == u'x' ? " " + sx + " " : QString(ch);
    return text;
}

void TMetodIter::TestDistance(double g, const QString& sg, const QString& sx) {
    double d = StoreDouble(std::fabs(static_cast<long double>(ValA) - g));
    const QString sd = Form2->SetFormat(d);
    const QString row = DifferenceRow(sg, sx, sd);
    // Only a distance strictly above Eps goes on, and a distance equal to Eps ends the solution.
    // With Eps = 0.01, x = 1.5 and g = 1.4167 give d = 0.0833, so another step follows.
    if (d > Eps) {
        Label18->setText(row + "   >  " + ToleranceSign);
        return;
    }
    Label18->setText(row + "   <  " + ToleranceSign);
    Label25->show();
    Label26->show();
    Label26->setText("x = " + sg);
    Button1->setEnabled(false);
}

std::vector<TRow> TMetodIter::Rows() const {
    return {
        {{Label1}, {Label2, nullptr, nullptr, true}, {Label3}, {Label4}, {Label5}},
        {{Label6}, {Label7}},
        {{Label21},
         {Label22, nullptr, nullptr, true},
         {Label20, nullptr, nullptr, true},
         {Label18}},
        {{Label25}},
        {{Label26}},
    };
}
