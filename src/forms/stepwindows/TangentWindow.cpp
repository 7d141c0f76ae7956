/*
 * Builds the steps window: two formula rows, a box with the distance between successive
 * approximations and its end marks, and a Next button. Activation hides the end marks, enables the
 * button and runs the first step. Each later press runs the next step through RunStep into
 * TangentStep, which keeps its numbers in step_ across presses.
 */
#include "stepwindows/TangentWindow.h"

#include "sharedvalues/SharedValues.h"
#include "texts/Words.h"

TMetodKas2* MetodKas2 = nullptr;

TMetodKas2::TMetodKas2() {
    setWindowTitle(TR_NOOP("Forms", "Решение МЕТОДОМ КАСАТЕЬНЫХ (метод Ньютона)"));
    SetClientSize(518, 310, false);
    // The labels must exist before NameControls and Rows refer to them.
    CreateFormulaRows();
    CreateDifferenceBox();
    Button1 = NextButton(this, 176, 272, 153);
    NameControls({{"Label2", Label2},   {"Label4", Label4},   {"Label5", Label5},
                  {"Label8", Label8},   {"Label10", Label10}, {"Label13", Label13},
                  {"Label15", Label15}, {"Label16", Label16}, {"Label18", Label18},
                  {"Label20", Label20}, {"Label22", Label22}, {"Label25", Label25},
                  {"Label26", Label26}, {"Button1", Button1}});
    Bind(Button1, &QPushButton::clicked, this, &TMetodKas2::Button1Click);
    // The step buttons call the same handler as a click on Button1, so both routes run the same
    // step.
    AddStepButtons(Button1, [this] { Button1Click(); });
}

void TMetodKas2::CreateFormulaRows() {
    // Row 1: the formula with x(n-1) put in.
    Label1 = new TLabel(this, 8, 16, "x");
    SetFontStyle(Label1, 19, true);
    Label2 = StepNumberLabel(this, 18, 8);
    Label3 = new TLabel(this, 48, 16, "=");
    SetFontStyle(Label3, 19);
    // The design texts such as "Label13" set each label's GivenRect width until a step writes into
    // it.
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
    // It uses Label4's design text, so both fractions are measured alike.
    Label8 = new TLabel(this, 176, 72, "Label4");
    Bevel2 = new TBevel(this, 168, 91, 233, 17);
    Label10 = new TLabel(this, 176, 96, "Label5");
    Label9 = new TLabel(this, 400, 80, "=");
    SetFontStyle(Label9, 19);
    Label15 = new TLabel(this, 416, 80, "Label15");
}

void TMetodKas2::CreateDifferenceBox() {
    GroupBox1 = new TGroupBox(this, 6, 128, 507, 137);
    // The gaps after each x leave room for the step numbers Label22 and Label20, placed at 30 and
    // 79.
    Label21 = new TLabel(GroupBox1, 16, 33, "|x      - x    | =");
    SetFontStyle(Label21, 19);
    Label22 = StepNumberLabel(GroupBox1, 30, 23);
    Label20 = StepNumberLabel(GroupBox1, 79, 23);
    Label18 = new TLabel(GroupBox1, 128, 37, "Label18");
    Label25 = EndMarkLabel(GroupBox1, 72, 64);
    Label26 = RootLabel(GroupBox1, 96, 104);
}

void TMetodKas2::FormActivate() {
    emit SolutionStarted();
    // These are hidden on every activation, so a new run does not show the end of an earlier one.
    Label25->hide();
    Label26->hide();
    Button1->setEnabled(true);
    Button1Click();
}

void TMetodKas2::Button1Click() {
    RunStep([this] { PerformStep(); });
}

void TMetodKas2::PerformStep() {
    // Uses f' (DF) for the denominator, not the f'' the first window uses.
    TangentStep(Shared, FunctionText(TMethod::Tangent),
                FunctionText(TMethod::Tangent, TFunctionPart::DF), ProgramEvaluation(), *this,
                step_);
}

// A numerator, its bevel and its denominator are grouped as one entry, so they are kept together
// as one fraction.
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
