/*
 * Builds the bisection step window from labels placed at fixed design positions, and hands each
 * press of its next button to BisectionStep. BisectionStep reads and advances the shared values
 * and fills the labels with the step's numbers. Rows groups those labels for the row layout: the
 * midpoint as a fraction over 2, the width row, the f(a) row, the f(x) row with its raised step
 * number, then the end mark and the root.
 */
#include "stepwindows/BisectionWindow.h"

#include "sharedvalues/SharedValues.h"
#include "texts/Words.h"

// Null until a window is created and assigned here.
TMetodDel* MetodDel = nullptr;

TMetodDel::TMetodDel() {
    setWindowTitle(TR_NOOP("Forms", "Решение МЕТОДОМ ПОЛОВИННОГО ДЕЛЕНИЯ"));
    SetClientSize(518, 249, false);

    Label1 = new TLabel(this, 8, 16, "x");
    SetFontStyle(Label1, 19, true);
    // The step number is its own label, so the row layout can raise it just after the x of Label1.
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
    NameControls({{"Label2", Label2},   {"Label4", Label4},   {"Label6", Label6},
                  {"Label7", Label7},   {"Label8", Label8},   {"Label15", Label15},
                  {"Label16", Label16}, {"Label18", Label18}, {"Label19", Label19},
                  {"Label21", Label21}, {"Label24", Label24}, {"Label25", Label25},
                  {"Label26", Label26}, {"Button1", Button1}});

    Bind(Button1, &QPushButton::clicked, this, &TMetodDel::Button1Click);
    AddStepButtons(Button1, [this] { Button1Click(); });
}

// Every activation starts over: only the width row is shown, and the f rows, end mark and root are
// hidden. The button is enabled again and the first step runs at once, so the window never opens
// without numbers.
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
    // The function text is read at every step, so the f field of the bisection page counts as it
    // stands at that press.
    BisectionStep(Shared, FunctionText(TMethod::Bisection), ProgramEvaluation(), *this, step_);
}

// Pieces marked true are raised step numbers. A label, bevel and label together form a fraction
// whose bar is the bevel.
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
