/*
 * Performs one secant step. It rounds x(n−1) = ValA and x(n) = ValB and writes the formula three
 * times: with names, with values, then as one quotient. It derives x(n+1) and compares it with
 * x(n). A step that goes on shifts the pair, so each call reads the two latest approximations.
 */
#include "solve/SecantSteps.h"

#include "texts/NumberTexts.h"

void SecantStep(TSolveState& state, const std::string& f, const TEvaluate& evaluate,
                TStepView& view, TSecantStep& step) {
    step = TSecantStep{};
    // Before the first step the end mark and the root are hidden.
    if (state.StepNo == 0)
        view.Show({"Label25", "Label26"}, false);
    const int n = ++state.StepNo;
    step.N = n;
    // Step n produces x(n+1), so the first step shows x(2), computed from x(0) and x(1).
    view.Write("Label2", StepLabel(n + 1));
    const std::string s0 = RoundInPlace(state, state.ValA);
    const std::string s1 = RoundInPlace(state, state.ValB);
    step.X0 = state.ValA;
    step.X1 = state.ValB;
    view.Write("Label13", s1);
    view.Write("Label4", "f(" + s1 + ") * (" + s1 + "  -  " + s0 + ")");
    view.Write("Label5", "f(" + s1 + ")  -  f(" + s0 + ")");

    step.Stage = TSecantStage::Values;
    double f0 = evaluate(f, state.ValA);
    double f1 = evaluate(f, state.ValB);
    const std::string sf0 = RoundInPlace(state, f0);
    const std::string sf1 = RoundInPlace(state, f1);
    step.F0 = f0;
    step.F1 = f1;
    view.Write("Label16", s1);
    view.Write("Label8", sf1 + " * (" + s1 + DashMinusText + s0 + ")");
    view.Write("Label10", sf1 + DashMinusText + sf0);

    step.Stage = TSecantStage::Point;
    // p and q are formed in long double from the values as shown. For f = x² − 2 with x(0) = 1 and
    // x(1) = 2: f0 = −1, f1 = 2, p = 2·(2 − 1) = 2, q = 2 − (−1) = 3, and x = 2 − 2/3 ≈ 1,333.
    double p = StoreDouble(static_cast<long double>(f1) *
                           (static_cast<long double>(state.ValB) - state.ValA));
    double q = StoreDouble(static_cast<long double>(f1) - f0);
    const std::string sp = RoundInPlace(state, p);
    const std::string sq = RoundInPlace(state, q);
    step.P = p;
    step.Q = q;
    view.Write("Label17", s1);
    view.Write("Label12", sp);
    view.Write("Label14", sq);
    // q = 0 raises a fault here, before the division.
    CheckDivisor(p, q);
    double x = StoreDouble(state.ValB - static_cast<long double>(p) / q);
    step.XRaw = x;
    const std::string sx = RoundInPlace(state, x);
    step.X = x;
    view.Write("Label15", sx);

    step.Stage = TSecantStage::Distance;
    view.Write("Label22", StepLabel(n + 1));
    view.Write("Label20", StepLabel(n));
    // The new approximation stands first, as in the tangent method.
    const TStopRow row = StopRow(state, x, sx, state.ValB, s1);
    step.D = row.Distance;
    view.Write("Label18", row.Text);
    // On the end the pair is left as it was, and only the root is shown.
    if (row.Above) {
        state.ValA = state.ValB;
        state.ValB = x;
    } else {
        step.End = true;
        ShowEnd(view, sx);
    }
    step.Stage = TSecantStage::Done;
}
