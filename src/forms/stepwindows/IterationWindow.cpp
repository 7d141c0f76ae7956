/*
 * Builds the simple iteration step window and runs one IterationStep per press of its next button
 * on the shared values, using the iteration page's g text. The rows are: x(n) = the formula with
 * the previous value put in =, then the computed value, then the difference of consecutive values
 * with two raised step numbers, then the end mark and the root.
 */
#include "stepwindows/IterationWindow.h"

#include "sharedvalues/SharedValues.h"
#include "texts/Words.h"

TMetodIter* MetodIter = nullptr;

TMetodIter::TMetodIter() {
    setWindowTitle(TR_NOOP("Forms", "Решение МЕТОДОМ ПРОСТОЙ ИТЕРАЦИИ"));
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
    // Bevel1 is a rule, not a fraction bar: it belongs to no row, but as a bevel its given place
    // is recorded, so it moves down with the texts above it.
    Bevel1 = new TBevel(this, 8, 96, 465, 17);
    Label21 = new TLabel(this, 16, 121, "|x      - x    | =");
    SetFontStyle(Label21, 19);
    Label22 = StepNumberLabel(this, 30, 111);
    Label20 = StepNumberLabel(this, 79, 111);
    Label18 = new TLabel(this, 128, 125, "Label18");
    Label25 = EndMarkLabel(this, 72, 152);
    Label26 = RootLabel(this, 120, 184);
    Button1 = NextButton(this, 160, 216, 161);
    NameControls({{"Label2", Label2},   {"Label4", Label4},   {"Label7", Label7},
                  {"Label18", Label18}, {"Label20", Label20}, {"Label22", Label22},
                  {"Label25", Label25}, {"Label26", Label26}, {"Button1", Button1}});

    Bind(Button1, &QPushButton::clicked, this, &TMetodIter::Button1Click);
    AddStepButtons(Button1, [this] { Button1Click(); });
}

void TMetodIter::FormActivate() {
    emit SolutionStarted();
    // Only the end mark and the root are hidden before the first step runs.
    Label25->hide();
    Label26->hide();
    Button1->setEnabled(true);
    Button1Click();
}

void TMetodIter::Button1Click() {
    RunStep([this] { PerformStep(); });
}

void TMetodIter::PerformStep() {
    // g is read from the iteration page at every step.
    IterationStep(Shared, FunctionText(TMethod::Iteration), ProgramEvaluation(), *this, step_);
}

// Label20 and Label22 are raised over Label21's text, after its first and second x.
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
