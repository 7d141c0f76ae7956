/*
 * Performs one bisection step through TBisection, which shares the solve state, the evaluator, the
 * view and the step record. Run first computes and rounds the midpoint and tests the width of the
 * interval. If the solution goes on, it evaluates f at a and at c, and MoveBisectionEnd moves an
 * end. Step.Stage is set before each part, so after a fault it names the part that was running,
 * and Step keeps the numbers as far as they got. The width stop resets StepNo to 0 and hides
 * FunctionRows; an f(c) of 0 also ends the solution but keeps StepNo.
 */
#include "solve/BisectionSteps.h"

#include "texts/NumberTexts.h"

namespace {

// The rows of f at a and at c with the new interval, shown while the solution
// goes on.
const std::initializer_list<const char*> FunctionRows = {"Label7",  "Label8", "Label16",
                                                         "Label24", "Label6", "Label19"};

struct TBisection {
    TSolveState& S;
    const std::string& F;
    const TEvaluate& Evaluate;
    TStepView& View;
    TBisectionStep& Step;

    std::string Round(double& value) const { return RoundInPlace(S, value); }

    // The width row; true when the width within 2e ends the solution with the
    // root sc (StepNo becomes 0).
    bool WidthWithinTolerance(const std::string& sa, const std::string& sb, const std::string& sc) {
        const TStopRow row = StopRow(S, S.ValA, sa, S.ValB, sb, true);
        Step.W = row.Distance;
        const bool within = !row.Above;
        View.Write("Label18", row.Text);
        if (within) {
            // StepNo 0 makes the next BisectionStep start a new solution at step 1.
            S.StepNo = 0;
            View.Show(FunctionRows, false);
            ShowEnd(View, sc);
        }
        return within;
    }

    // f at x, rounded, written into `row` with its sign; a 0 counts as below.
    double SignRow(const char* row, const std::string& sx, double x) {
        double f = Evaluate(F, x);
        const std::string sf = Round(f);
        View.Write(row, FunctionValueText(sx, sf) + (f > 0 ? "  > 0" : "  < 0"));
        return f;
    }

    void Update(double fa, double fc, double c) {
        // Traced: fa = −1, fc = −0,5 and c = 1,5 share a sign, so a becomes 1,5; an fc of 0 makes
        // b take c.
        MoveBisectionEnd(S, fa, fc, c);
        const std::string sa = Round(S.ValA);
        const std::string sb = Round(S.ValB);
        Step.NewA = S.ValA;
        Step.NewB = S.ValB;
        View.Write("Label19", IntervalText(sa, sb));
    }

    void Run() {
        const int n = ++S.StepNo;
        Step.N = n;
        View.Write("Label2", StepLabel(n));
        const std::string sa = Round(S.ValA);
        const std::string sb = Round(S.ValB);
        Step.A = Step.NewA = S.ValA;
        Step.B = Step.NewB = S.ValB;
        View.Write("Label4", sa + "  +  " + sb);
        // Example: a = 1 and b = 2 give c = 1,5. CRaw keeps the midpoint before rounding, and the
        // rounded c is the one that f and the new end use.
        double c = StoreDouble((static_cast<long double>(S.ValA) + S.ValB) / 2);
        Step.CRaw = c;
        const std::string sc = Round(c);
        Step.C = c;
        View.Write("Label15", sc);

        Step.Stage = TBisectionStage::Width;
        // The width is tested before f, so a narrow interval ends the step with no evaluation, and
        // FA and FC stay at 0.
        if (WidthWithinTolerance(sa, sb, sc)) {
            Step.Narrow = Step.End = true;
            Step.Stage = TBisectionStage::Done;
            return;
        }
        Step.Stage = TBisectionStage::FunctionA;
        View.Show(FunctionRows, true);
        Step.FA = SignRow("Label8", sa, S.ValA);
        View.Write("Label6", StepLabel(n));
        Step.Stage = TBisectionStage::FunctionC;
        Step.FC = SignRow("Label24", sc, c);
        Step.Stage = TBisectionStage::Update;
        Update(Step.FA, Step.FC, c);
        // The zero stop: the f(c) row stays with the root.
        if (Step.FC == 0) {
            View.Show({"Label19", "Label7", "Label8", "Label21", "Label18"}, false);
            ShowEnd(View, sc);
            Step.End = true;
        }
        Step.Stage = TBisectionStage::Done;
    }
};

} // namespace

void BisectionStep(TSolveState& state, const std::string& f, const TEvaluate& evaluate,
                   TStepView& view, TBisectionStep& step) {
    // The record is cleared first, so nothing from an earlier step stays in the parts this one
    // does not reach.
    step = TBisectionStep{};
    TBisection{state, f, evaluate, view, step}.Run();
}

void MoveBisectionEnd(TSolveState& state, double fa, double fc, double c) {
    if ((fa < 0 && fc < 0) || (fa > 0 && fc > 0))
        state.ValA = c;
    else
        state.ValB = c;
}
