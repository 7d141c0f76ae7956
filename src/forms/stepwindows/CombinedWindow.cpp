/*
 * Builds the combined method's step window: two sign lines for f·f'' at the ends, two tangent
 * rows, three chord rows, and a result box holding the new interval, its width, the end mark, the
 * midpoint formula and the root. Activation announces a new solution and performs the first step;
 * each later press of the next button performs one more. A step hands the combined page's f, f'
 * and f'' texts, as they read at that moment, to CombinedStep. CombinedStep advances the shared
 * values and fills the labels.
 */
#include "stepwindows/CombinedWindow.h"

#include "sharedvalues/SharedValues.h"
#include "texts/Words.h"

TMetodKomb* MetodKomb = nullptr;

TMetodKomb::TMetodKomb() {
    setWindowTitle(TR_NOOP("Forms", "Решение КОМБИНИРОВАННЫМ МЕТОДОМ (хорд и касательных)"));
    SetClientSize(520, 545, true);
    // The two sign lines sit at the top, outside the group box, each in a row of its own.
    Label3 = new TLabel(this, 16, 8, "f(a) * f''(a)");
    Label4 = new TLabel(this, 16, 32, "f(b) * f''(b)");
    CreateTangentRows();
    CreateChordRows();
    CreateResultBox();
    Button1 = NextButton(this, 184, 504, 161);
    NameControls({{"Label1", Label1},   {"Label2", Label2},   {"Label3", Label3},
                  {"Label4", Label4},   {"Label6", Label6},   {"Label7", Label7},
                  {"Label9", Label9},   {"Label10", Label10}, {"Label13", Label13},
                  {"Label15", Label15}, {"Label16", Label16}, {"Label18", Label18},
                  {"Label19", Label19}, {"Label25", Label25}, {"Label26", Label26},
                  {"Label27", Label27}, {"Label29", Label29}, {"Label30", Label30},
                  {"Label31", Label31}, {"Label32", Label32}, {"Label35", Label35},
                  {"Label36", Label36}, {"Label39", Label39}, {"Label40", Label40},
                  {"Label42", Label42}, {"Button1", Button1}});
    Bind(Button1, &QPushButton::clicked, this, &TMetodKomb::Button1Click);
    AddStepButtons(Button1, [this] { Button1Click(); });
}

// The end the tangent moves = x − f(x) / f'(x) = x − (values) = the new end.
void TMetodKomb::CreateTangentRows() {
    Label1 = StyledLabel(this, 8, 72, "a", 19, true);
    // The base text "a" contains no x, so the row layout keeps this raised number at its given
    // offset of 14 from the base.
    Label2 = StepNumberLabel(this, 22, 64);
    Label5 = StyledLabel(this, 48, 72, "=", 19);
    Label13 = new TLabel(this, 72, 72, "Label13");
    // The row reads x, a minus at 160, then a fraction f/f' whose bar starts at 168 and is 233
    // wide, then "=" at 400.
    Label23 = StyledLabel(this, 160, 72, "-", 19, true);
    Label6 = new TLabel(this, 176, 64, "Label6");
    Bevel1 = new TBevel(this, 168, 83, 233, 17);
    Label7 = new TLabel(this, 176, 88, "Label7");
    Label8 = StyledLabel(this, 400, 72, "=", 19);

    Label11 = StyledLabel(this, 48, 128, "=", 19);
    Label16 = new TLabel(this, 72, 128, "Label16");
    Label24 = StyledLabel(this, 160, 128, "-", 19, true);
    Label9 = new TLabel(this, 176, 120, "Label9");
    Bevel2 = new TBevel(this, 168, 139, 233, 17);
    Label10 = new TLabel(this, 176, 144, "Label10");
    Label12 = StyledLabel(this, 400, 128, "=", 19);
    // The tangent's new end sits at 416, after the second row's "=".
    Label15 = new TLabel(this, 416, 128, "Label15");
}

// The other end = (ends put in) = (values of f put in) = (computed) = the new end.
void TMetodKomb::CreateChordRows() {
    Label29 = StyledLabel(this, 8, 184, "b", 19, true);
    // As with the tangent's "a", the text "b" contains no x, so this raised number also keeps its
    // given offset of 14.
    Label30 = StepNumberLabel(this, 22, 176);
    Label28 = StyledLabel(this, 48, 184, "=", 19);
    Label31 = new TLabel(this, 72, 176, "Label31");
    Bevel3 = new TBevel(this, 64, 195, 329, 17);
    Label32 = new TLabel(this, 72, 200, "Label32");
    Label33 = StyledLabel(this, 400, 184, "=", 19);

    Label34 = StyledLabel(this, 48, 240, "=", 19);
    Label35 = new TLabel(this, 72, 232, "Label35");
    Bevel4 = new TBevel(this, 64, 251, 329, 17);
    Label36 = new TLabel(this, 72, 256, "Label36");
    Label37 = StyledLabel(this, 400, 240, "=", 19);

    Label38 = StyledLabel(this, 48, 296, "=", 19);
    Label39 = new TLabel(this, 72, 288, "Label39");
    Bevel5 = new TBevel(this, 64, 307, 329, 17);
    Label40 = new TLabel(this, 72, 312, "Label40");
    Label41 = StyledLabel(this, 400, 296, "=", 19);
    // The chord's new end sits at 424, after the third row's "=".
    Label42 = new TLabel(this, 424, 296, "Label42");
}

// The new interval and its width, then the end mark, the mean of the ends and
// the root.
void TMetodKomb::CreateResultBox() {
    GroupBox1 = new TGroupBox(this, 16, 336, 489, 161);
    Label19 = StyledLabel(GroupBox1, 16, 12, "=>    [a ;  b]", 19, true);
    Label21 = StyledLabel(GroupBox1, 16, 44, "|a  -  b| =", 19);
    Label18 = new TLabel(GroupBox1, 88, 48, "Label18");
    Label25 = EndMarkLabel(GroupBox1, 72, 72);
    // Fixed text for the midpoint, shown above the root that follows it.
    Label27 = new TLabel(GroupBox1, 16, 112, "x = (a + b) / 2");
    Label26 = RootLabel(GroupBox1, 96, 134);
}

void TMetodKomb::FormActivate() {
    emit SolutionStarted();
    Button1->setEnabled(true);
    Button1Click();
}

void TMetodKomb::Button1Click() {
    RunStep([this] { PerformStep(); });
}

// All three texts are read at each step, so edits to the combined page between presses take effect
// at the next step.
void TMetodKomb::PerformStep() {
    CombinedStep(
        Shared, FunctionText(TMethod::Combined), FunctionText(TMethod::Combined, TFunctionPart::DF),
        FunctionText(TMethod::Combined, TFunctionPart::D2F), ProgramEvaluation(), *this, step_);
}

// Twelve rows in top-to-bottom order: the two sign lines, two tangent rows, three chord rows, then
// the interval, width, end mark, midpoint formula and root.
std::vector<TRow> TMetodKomb::Rows() const {
    return {
        {{Label3}},
        {{Label4}},
        {{Label1},
         {Label2, nullptr, nullptr, true},
         {Label5},
         {Label13},
         {Label23},
         {Label6, Bevel1, Label7},
         {Label8}},
        {{Label11}, {Label16}, {Label24}, {Label9, Bevel2, Label10}, {Label12}, {Label15}},
        {{Label29},
         {Label30, nullptr, nullptr, true},
         {Label28},
         {Label31, Bevel3, Label32},
         {Label33}},
        {{Label34}, {Label35, Bevel4, Label36}, {Label37}},
        {{Label38}, {Label39, Bevel5, Label40}, {Label41}, {Label42}},
        {{Label19}},
        {{Label21}, {Label18}},
        {{Label25}},
        {{Label27}},
        {{Label26}},
    };
}
