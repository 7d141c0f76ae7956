/*
 * Performs one chord step through TChord, which shares the solve state, the function text, the
 * evaluator, the view and the step record. Run rounds the ends, evaluates f at both and forms p =
 * a·f(b) − b·f(a) and q = f(b) − f(a); the rounded p / q is the new x. From the second step on,
 * the distance to XPrev may end the solution. Otherwise f(x) is written, MoveChordEnd moves an end
 * and XPrev becomes x. Step.Stage is set before each part, so a fault leaves it naming that part,
 * and a StepNo of 0 resets the rows on view.
 */
#include "solve/ChordSteps.h"

#include "texts/NumberTexts.h"

namespace {

// True when f at `end` has the same strict sign as fx. f is evaluated only
// when fx is not 0, and at most once.
bool SameSign(const std::string& f, const TEvaluate& evaluate, double fx, double end) {
    return (fx < 0 && evaluate(f, end) < 0) || (fx > 0 && evaluate(f, end) > 0);
}

struct TChord {
    TSolveState& S;
    const std::string& F;
    const TEvaluate& Evaluate;
    TStepView& View;
    TChordStep& Step;

    std::string Round(double& value) const { return RoundInPlace(S, value); }

    // A new solution starts without the difference row and the end of the last one.
    void ShowFirstStepRows() {
        View.Show({"Label21", "Label20", "Label22", "Label18", "Label25", "Label26"}, false);
        View.Show({"Label16", "Label17", "Label24", "Label19"}, true);
    }

    void WriteEnds(const std::string& sa, const std::string& sb) {
        View.Write("Label4", sa + "* f(" + sb + ")  -  " + sb + "* f(" + sa + ")");
        View.Write("Label5", "f(" + sb + ")  -  f(" + sa + ")");
    }

    void WriteValues(const std::string& sa, const std::string& sb, const std::string& sfa,
                     const std::string& sfb) {
        View.Write("Label8", sa + " * " + sfb + DashMinusText + sb + " * " + sfa);
        View.Write("Label10", sfb + DashMinusText + sfa);
    }

    // Row 3: p and q rounded and written; returns p / q, not yet rounded.
    double ChordPoint(double fa, double fb) {
        // The ends and f values arrive rounded, so p and q come from the numbers on view: a = 1, b
        // = 2, f(a) = −1 and f(b) = 2 give p = 2 + 2 = 4, q = 3 and p / q = 1,333…
        double p = StoreDouble(static_cast<long double>(S.ValA) * fb -
                               static_cast<long double>(S.ValB) * fa);
        double q = StoreDouble(static_cast<long double>(fb) - fa);
        const std::string sp = Round(p);
        const std::string sq = Round(q);
        Step.P = p;
        Step.Q = q;
        View.Write("Label12", sp);
        View.Write("Label14", sq);
        CheckDivisor(p, q);
        // Dividing the rounded p by the rounded q makes x the quotient of the two numbers written
        // in row 3.
        return StoreDouble(static_cast<long double>(p) / q);
    }

    // The difference test; false when the distance is within the tolerance.
    bool DistanceAboveEps(double x, const std::string& sx) {
        View.Show({"Label21", "Label20", "Label22", "Label18"}, true);
        View.Write("Label22", StepLabel(S.StepNo));
        // The distance row names the previous step beside the current one.
        View.Write("Label20", StepLabel(S.StepNo - 1));
        const std::string sp = Round(S.XPrev);
        const TStopRow row = StopRow(S, S.XPrev, sp, x, sx);
        Step.D = row.Distance;
        View.Write("Label18", row.Text);
        return row.Above;
    }

    // The end: the root stays on view and no further step can be asked for.
    void ShowRoot(const std::string& sx) {
        // Button1 is disabled so that no step can be asked for after the root.
        View.Enable("Button1", false);
        View.Write("Label26", "x = " + sx);
        View.Show({"Label25", "Label26"}, true);
        View.Show({"Label16", "Label17", "Label24", "Label19"}, false);
    }

    // The f(x) row; returns f(x) rounded.
    double WriteFunctionRow(double x, const std::string& sx) {
        View.Write("Label17", StepLabel(S.StepNo));
        double fx = Evaluate(F, x);
        const std::string sfx = Round(fx);
        View.Write("Label24", FunctionValueText(sx, sfx));
        return fx;
    }

    void WriteInterval() {
        const std::string sa = Round(S.ValA);
        const std::string sb = Round(S.ValB);
        View.Write("Label19", IntervalText(sa, sb));
    }

    void Run() {
        // A StepNo of 0 marks a new solution, so the rows left from any earlier one are reset.
        if (S.StepNo == 0)
            ShowFirstStepRows();
        Step.N = ++S.StepNo;
        View.Write("Label2", StepLabel(S.StepNo));

        const std::string sa = Round(S.ValA);
        const std::string sb = Round(S.ValB);
        Step.A = S.ValA;
        Step.B = S.ValB;
        WriteEnds(sa, sb);

        Step.Stage = TChordStage::Values;
        double fa = Evaluate(F, S.ValA);
        double fb = Evaluate(F, S.ValB);
        const std::string sfa = Round(fa);
        const std::string sfb = Round(fb);
        Step.FA = fa;
        Step.FB = fb;
        WriteValues(sa, sb, sfa, sfb);

        Step.Stage = TChordStage::Point;
        double x = ChordPoint(fa, fb);
        Step.XRaw = x;
        const std::string sx = Round(x);
        Step.X = x;
        View.Write("Label15", sx);

        // The first step never ends the solution.
        Step.Stage = TChordStage::Distance;
        // Only from step 2 on does XPrev hold an earlier approximation; the && skips the distance
        // rows on step 1.
        if (S.StepNo >= 2 && !DistanceAboveEps(x, sx)) {
            Step.End = true;
            ShowRoot(sx);
            Step.Stage = TChordStage::Done;
            return;
        }
        Step.Stage = TChordStage::FunctionValue;
        const double fx = WriteFunctionRow(x, sx);
        Step.FX = fx;
        Step.Stage = TChordStage::MoveEnd;
        // The rounded f(x) decides which end moves. At 0 neither moves, so the next step computes
        // the same x and its distance is 0.
        MoveChordEnd(S, F, Evaluate, x, fx);
        WriteInterval();
        // XPrev takes x only when the solution goes on, after the move, for the next step's
        // distance.
        S.XPrev = x;
        Step.Stage = TChordStage::Done;
    }
};

} // namespace

void ChordStep(TSolveState& state, const std::string& f, const TEvaluate& evaluate,
               TStepView& view, TChordStep& step) {
    // The record is cleared first, so a step that stops early leaves no numbers from an earlier
    // one.
    step = TChordStep{};
    TChord{state, f, evaluate, view, step}.Run();
}

void MoveChordEnd(TSolveState& state, const std::string& f, const TEvaluate& evaluate, double x,
                  double fx) {
    // a is tested first: f(x) = 0,3 with f(a) = −1 and f(b) = 2 moves b, and if f at both ends
    // shared fx's sign only a would move.
    if (SameSign(f, evaluate, fx, state.ValA))
        state.ValA = x;
    else if (SameSign(f, evaluate, fx, state.ValB))
        state.ValB = x;
}
