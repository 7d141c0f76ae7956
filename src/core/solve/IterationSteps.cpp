/*
 * Performs one simple iteration step. It rounds the current approximation ValA, writes out g with
 * that value put in for x, evaluates g there and rounds the result. It then checks the distance
 * between the two shown numbers against e through StopRow. step.Stage is set before each part, so
 * a fault raised by evaluate leaves in the step the part it ended.
 */
#include "solve/IterationSteps.h"

#include "texts/NumberTexts.h"

namespace {

// The text of g with every "x" replaced by the value sx between blanks; the
// other characters, capitals included, stay as they are.
std::string FormulaText(const std::string& g, const std::string& sx) {
    std::string text;
    for (const char ch : g) {
        // Only a lowercase 'x' is replaced: for g "(x+1)/2" and sx "1" the text is "( 1 +1)/2".
        if (ch == 'x')
            text += " " + sx + " ";
        else
            text += ch;
    }
    return text;
}

} // namespace

void IterationStep(TSolveState& state, const std::string& g, const TEvaluate& evaluate,
                   TStepView& view, TIterationStep& step) {
    step = TIterationStep{};
    const int n = ++state.StepNo;
    step.N = n;
    view.Write("Label2", StepLabel(n));
    const std::string sx = RoundInPlace(state, state.ValA);
    step.X = state.ValA;
    view.Write("Label4", FormulaText(g, sx));

    step.Stage = TIterationStage::Value;
    // g is evaluated at ValA as rounded above, so the value matches the formula text written to
    // Label4.
    double gx = evaluate(g, state.ValA);
    step.GRaw = gx;
    const std::string sg = RoundInPlace(state, gx);
    step.G = gx;
    view.Write("Label7", sg);

    step.Stage = TIterationStage::Distance;
    view.Write("Label22", StepLabel(n));
    view.Write("Label20", StepLabel(n - 1));
    const TStopRow row = StopRow(state, gx, sg, state.ValA, sx);
    step.D = row.Distance;
    view.Write("Label18", row.Text);
    if (!row.Above) {
        step.End = true;
        ShowEnd(view, sg);
    }
    // ValA takes the new approximation even when the step ends the solution, so it holds the root
    // shown.
    state.ValA = gx;
    step.Stage = TIterationStage::Done;
}
