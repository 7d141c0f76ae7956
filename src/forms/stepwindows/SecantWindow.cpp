/*
 * Builds the secant-method step window: three formula rows, each an equals sign, a number, a minus
 * and a fraction on a bar, with a group box below holding the difference row, the end mark and the
 * root. Each press of Button1 goes through RunStep into SecantStep, which writes to the labels
 * under the names given to NameControls. After each step, Rows tells the layout the reading order
 * to place them in.
 */
#include "stepwindows/SecantWindow.h"

#include "sharedvalues/SharedValues.h"
#include "texts/Words.h"

TMetodSek* MetodSek = nullptr;

TMetodSek::TMetodSek() {
    setWindowTitle(TR_NOOP("Forms", "Решение МЕТОДОМ СЕКУЩИХ"));
    SetClientSize(520, 369, true);
    CreateFormulaRows();
    CreateDifferenceBox();
    Button1 = NextButton(this, 184, 328, 161);
    // Only these controls can be written, shown or enabled by the step; a name missing here makes
    // Control's map lookup throw std::out_of_range.
    NameControls({{"Label2", Label2},   {"Label4", Label4},   {"Label5", Label5},
                  {"Label8", Label8},   {"Label10", Label10}, {"Label12", Label12},
                  {"Label13", Label13}, {"Label14", Label14}, {"Label15", Label15},
                  {"Label16", Label16}, {"Label17", Label17}, {"Label18", Label18},
                  {"Label20", Label20}, {"Label22", Label22}, {"Label25", Label25},
                  {"Label26", Label26}, {"Button1", Button1}});
    Bind(Button1, &QPushButton::clicked, this, &TMetodSek::Button1Click);
    // The strip's "Решить до конца" repeats this same handler, so each of its steps also passes
    // through RunStep and can be taken back.
    AddStepButtons(Button1, [this] { Button1Click(); });
}

// The chain x(n+1) = x(n) − (x put in) = (values of f put in) = (computed) = x(n+1).
void TMetodSek::CreateFormulaRows() {
    Label1 = StyledLabel(this, 8, 16, "x", 19, true);
    Label2 = StepNumberLabel(this, 18, 8, "(2)");
    Label3 = StyledLabel(this, 48, 16, "=", 19);
    Label13 = new TLabel(this, 72, 16, "Label13");
    Label23 = StyledLabel(this, 136, 16, "-", 19, true);
    Label4 = new TLabel(this, 160, 8, "Label4");
    // The bar keeps this 241-pixel length until its numerator or denominator needs more.
    Bevel1 = new TBevel(this, 152, 27, 241, 17);
    Label5 = new TLabel(this, 160, 32, "Label5");
    Label6 = StyledLabel(this, 400, 16, "=", 19);

    Label7 = StyledLabel(this, 48, 80, "=", 19);
    Label16 = new TLabel(this, 72, 80, "Label16");
    Label24 = StyledLabel(this, 136, 80, "-", 19, true);
    Label8 = new TLabel(this, 160, 72, "Label4");
    Bevel2 = new TBevel(this, 152, 91, 241, 17);
    Label10 = new TLabel(this, 160, 96, "Label5");
    Label9 = StyledLabel(this, 400, 80, "=", 19);

    Label11 = StyledLabel(this, 48, 144, "=", 19);
    Label17 = new TLabel(this, 72, 144, "Label17");
    Label27 = StyledLabel(this, 136, 144, "-", 19, true);
    Label12 = new TLabel(this, 160, 136, "Label4");
    Bevel3 = new TBevel(this, 152, 155, 241, 17);
    Label14 = new TLabel(this, 160, 160, "Label5");
    Label19 = StyledLabel(this, 400, 144, "=", 19);
    Label15 = new TLabel(this, 424, 144, "Label15");
}

// The difference row and, below it, the end mark with the root.
void TMetodSek::CreateDifferenceBox() {
    GroupBox1 = new TGroupBox(this, 16, 184, 489, 137);
    Label21 = StyledLabel(GroupBox1, 16, 33, "|x      - x    | =", 19);
    Label22 = StepNumberLabel(GroupBox1, 30, 23, "(2)");
    Label20 = StepNumberLabel(GroupBox1, 79, 23);
    Label18 = new TLabel(GroupBox1, 128, 37, "Label18");
    Label25 = EndMarkLabel(GroupBox1, 72, 64);
    Label26 = RootLabel(GroupBox1, 96, 104);
}

void TMetodSek::FormActivate() {
    // Emitted before the first step, so that the window shrinks and opening_ is set, and that step
    // saves nothing to go back to.
    emit SolutionStarted();
    Button1->setEnabled(true);
    Button1Click();
}

void TMetodSek::Button1Click() {
    RunStep([this] { PerformStep(); });
}

void TMetodSek::PerformStep() {
    // step_ is passed in so that LastStep reports how far a step got, even one that throws.
    SecantStep(Shared, FunctionText(TMethod::Secant), ProgramEvaluation(), *this, step_);
}

std::vector<TRow> TMetodSek::Rows() const {
    return {
        {{Label1},
         {Label2, nullptr, nullptr, true},
         {Label3},
         {Label13},
         {Label23},
         {Label4, Bevel1, Label5},
         {Label6}},
        {{Label7}, {Label16}, {Label24}, {Label8, Bevel2, Label10}, {Label9}},
        {{Label11}, {Label17}, {Label27}, {Label12, Bevel3, Label14}, {Label19}, {Label15}},
        {{Label21},
         {Label22, nullptr, nullptr, true},
         {Label20, nullptr, nullptr, true},
         {Label18}},
        {{Label25}},
        {{Label26}},
    };
}
