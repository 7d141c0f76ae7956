/*
 * Builds the chord method's step window and runs one ChordStep on the shared values per press of
 * its next button, filling the labels with that step's numbers. Its three formula rows are
 * fractions over bevels, each ending in "=" at the same column, with the computed value after the
 * third. A group box below holds the difference, f(x) and interval rows, the end mark and the
 * root. SetFormat turns a value into its rounded text using the shared digit count.
 */
#include "stepwindows/ChordWindow.h"

#include "sharedvalues/SharedValues.h"
#include "texts/NumberTexts.h"
#include "texts/Words.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() {
    setWindowTitle(TR_NOOP("Forms", "Решение МЕТОДОМ ХОРД"));
    SetClientSize(520, 391, true);
    CreateFormulaRows();
    Button1 = NextButton(this, 184, 344, 161);
    CreateResultBox();
    NameControls({{"Label2", Label2},   {"Label4", Label4},   {"Label5", Label5},
                  {"Label8", Label8},   {"Label10", Label10}, {"Label12", Label12},
                  {"Label14", Label14}, {"Label15", Label15}, {"Label16", Label16},
                  {"Label17", Label17}, {"Label18", Label18}, {"Label19", Label19},
                  {"Label20", Label20}, {"Label21", Label21}, {"Label22", Label22},
                  {"Label24", Label24}, {"Label25", Label25}, {"Label26", Label26},
                  {"Button1", Button1}});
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
    // The second and third rows repeat the first row's layout 64 pixels lower: the bar at x 64,
    // its texts at x 72 and "=" at 400.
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
    // Both raised numbers belong to Label21: the row layout puts the first after its first x and
    // the second after its second.
    Label22 = StepNumberLabel(GroupBox1, 30, 23);
    Label20 = StepNumberLabel(GroupBox1, 79, 23);
    Label18 = new TLabel(GroupBox1, 128, 37, "Label18");
    Label16 = StyledLabel(GroupBox1, 16, 73, "f(x    ) =", 19, true);
    Label17 = StepNumberLabel(GroupBox1, 40, 61);
    Label24 = new TLabel(GroupBox1, 96, 77, "Label24");
    Label19 = StyledLabel(GroupBox1, 292, 73, "=>    [a ;  b]", 19, true);
    // The end mark is given a place over the f(x) row. When both are shown and meet, they sit at
    // the same given x, so the row layout moves the end mark below the f(x) text.
    Label25 = EndMarkLabel(GroupBox1, 16, 80);
    Label26 = RootLabel(GroupBox1, 64, 112);
}

// Rounds to Digits, the shared digit count, through RoundedDisplayText.
QString TForm2::SetFormat(double& Value) {
    return QString::fromStdString(RoundedDisplayText(Value, Digits));
}

void TForm2::Button1Click() {
    // This window does not override FormActivate, so the first press of a solution, recognised by
    // StepNo still being 0, is the one that announces the start.
    if (StepNo == 0)
        emit SolutionStarted();
    RunStep([this] { MetodHord(); });
}

void TForm2::MetodHord() {
    // The chord page's f text is read anew at each step.
    ChordStep(Shared, FunctionText(TMethod::Chord), ProgramEvaluation(), *this, step_);
}

// Pieces marked true are raised step numbers; a label, bevel and label form a fraction over that
// bevel.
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
