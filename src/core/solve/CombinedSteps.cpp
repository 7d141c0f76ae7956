/*
 * Performs one step of the combined method through TCombined, which shares the state, the texts of
 * f, f' and f'', the evaluator, the view and the step record. Run tests f·f'' at both ends and
 * draws the tangent from a when the product there is above 0, from b otherwise. It then draws the
 * chord through both ends and makes the tangent point and the chord point the new ends. When their
 * width is within 2e, the root is their midpoint and StepNo is left as it is. Step.Stage is set
 * before each part, so after a fault it names the part that was running.
 */
#include "solve/CombinedSteps.h"

#include "texts/NumberTexts.h"

namespace {

// The rows of the end, shown when the width is within 2e.
const std::initializer_list<const char*> EndRows = {"Label25", "Label26", "Label27"};

struct TCombined {
    TSolveState& S;
    const std::string& F;
    const std::string& DF;
    const std::string& F2;
    const TEvaluate& Evaluate;
    TStepView& View;
    TCombinedStep& Step;

    std::string Round(double& value) const { return RoundInPlace(S, value); }

    // f·f'' at `end` written into `label` with its sign, as the tangent
    // method's first window writes it.
    void TestEnd(double end, const std::string& se, const char* label, TCombinedEnd& e) {
        // Both ends go through this before any choice is made, so Step.A and Step.B hold f, f''
        // and the product at each end.
        e.X = end;
        double f = Evaluate(F, end);
        double f2 = Evaluate(F2, end);
        // The sign test uses the product of the values as computed, not as shown.
        double product = StoreDouble(static_cast<long double>(f) * f2);
        const std::string sf = Round(f);
        const std::string sf2 = Round(f2);
        // The product is rounded before its sign is written, and e.Product keeps the rounded
        // value; Run reads it to pick the tangent's end.
        const std::string sp = Round(product);
        e.F = f;
        e.F2 = f2;
        e.Product = product;
        View.Write(label, "f(" + se + ") * f''(" + se + ") = " + sf + "  *  " + sf2 + " = " + sp +
                              (product > 0 ? "   > 0 " : "   < 0 "));
    }

    // The tangent from `end` (its text `se`, f there `fx`): returns x − f / f', rounded.
    double Tangent(double end, const std::string& se, double fx, const std::string& sfx) {
        View.Write("Label13", se);
        View.Write("Label6", "f(" + se + ")");
        View.Write("Label7", "f'(" + se + ")");
        double dfx = Evaluate(DF, end);
        const std::string sdf = Round(dfx);
        Step.DF = dfx;
        View.Write("Label16", se);
        View.Write("Label9", sfx);
        View.Write("Label10", sdf);
        CheckDivisor(fx, dfx);
        // The tangent uses the rounded f and f': end 2 with f = 2 and f' = 4 gives x = 2 − 0,5 =
        // 1,5, which TangentXRaw keeps before rounding.
        double x = StoreDouble(end - static_cast<long double>(fx) / dfx);
        Step.TangentXRaw = x;
        const std::string sx = Round(x);
        Step.TangentX = x;
        View.Write("Label15", sx);
        return x;
    }

    // The chord through both ends: returns its crossing, rounded.
    double Chord(const std::string& sa, const std::string& sb, const std::string& sfa,
                 const std::string& sfb) {
        // The chord uses the old interval and the rounded f values that TestEnd recorded, because
        // Run replaces the ends only after both points are drawn: a = 1, b = 2, f(a) = −1 and f(b)
        // = 2 give 4 / 3.
        const double a = Step.A.X, b = Step.B.X, fa = Step.A.F, fb = Step.B.F;
        View.Write("Label31", sa + "* f(" + sb + ")  -  " + sb + "* f(" + sa + ")");
        View.Write("Label32", "f(" + sb + ")  -  f(" + sa + ")");
        View.Write("Label35", sa + " * " + sfb + DashMinusText + sb + " * " + sfa);
        View.Write("Label36", sfb + DashMinusText + sfa);
        double p = StoreDouble(static_cast<long double>(a) * fb - static_cast<long double>(b) * fa);
        double q = StoreDouble(static_cast<long double>(fb) - fa);
        const std::string sp = Round(p);
        const std::string sq = Round(q);
        Step.P = p;
        Step.Q = q;
        View.Write("Label39", sp);
        View.Write("Label40", sq);
        CheckDivisor(p, q);
        double x = StoreDouble(static_cast<long double>(p) / q);
        Step.ChordXRaw = x;
        const std::string sx = Round(x);
        Step.ChordX = x;
        View.Write("Label42", sx);
        return x;
    }

    void Run() {
        // A StepNo of 0 marks a new solution, so the end rows of an earlier one are hidden.
        if (S.StepNo == 0)
            View.Show(EndRows, false);
        const int n = ++S.StepNo;
        Step.N = n;
        const std::string sa = Round(S.ValA);
        const std::string sb = Round(S.ValB);
        TestEnd(S.ValA, sa, "Label3", Step.A);
        TestEnd(S.ValB, sb, "Label4", Step.B);
        // Step.A.F and Step.B.F are already rounded; rounding the copies gives their texts.
        double fa = Step.A.F, fb = Step.B.F;
        const std::string sfa = Round(fa);
        const std::string sfb = Round(fb);

        // The tangent from the end where f·f'' > 0; from b when it is not a.
        Step.Stage = TCombinedStage::Tangent;
        // Only a product above 0 at a picks a; a product of 0 or below there sends the tangent to
        // b and the chord end to a.
        Step.TangentAtA = Step.A.Product > 0;
        const char* const tangentEnd = Step.TangentAtA ? "a" : "b";
        const char* const chordEnd = Step.TangentAtA ? "b" : "a";
        View.Write("Label1", tangentEnd);
        View.Write("Label2", StepLabel(n));
        View.Write("Label29", chordEnd);
        View.Write("Label30", StepLabel(n));
        const double tangent = Step.TangentAtA ? Tangent(S.ValA, sa, fa, sfa)
                                               : Tangent(S.ValB, sb, fb, sfb);

        Step.Stage = TCombinedStage::Chord;
        const double chord = Chord(sa, sb, sfa, sfb);

        Step.Stage = TCombinedStage::Width;
        // The tangent point replaces the tangent's end and the chord point the other, so with the
        // tangent from a the interval becomes [tangent; chord].
        S.ValA = Step.TangentAtA ? tangent : chord;
        S.ValB = Step.TangentAtA ? chord : tangent;
        const std::string na = Round(S.ValA);
        const std::string nb = Round(S.ValB);
        Step.NewA = S.ValA;
        Step.NewB = S.ValB;
        View.Write("Label19", IntervalText(na, nb));
        const TStopRow row = StopRow(S, S.ValA, na, S.ValB, nb, true);
        Step.W = row.Distance;
        const bool within = !row.Above;
        View.Write("Label18", row.Text);
        // Unlike the bisection step, this stop leaves StepNo as it is.
        if (within) {
            // Traced: new ends 1,33 and 1,34 give a root of 1,335 before rounding.
            double root = StoreDouble((static_cast<long double>(S.ValA) + S.ValB) / 2);
            const std::string sr = Round(root);
            Step.Root = root;
            Step.End = true;
            View.Write("Label27", "x = (a + b) / 2 = (" + na + "  +  " + nb + ") / 2");
            View.Show({"Label27"}, true);
            ShowEnd(View, sr);
        }
        Step.Stage = TCombinedStage::Done;
    }
};

} // namespace

void CombinedStep(TSolveState& state, const std::string& f, const std::string& df,
                  const std::string& f2, const TEvaluate& evaluate, TStepView& view,
                  TCombinedStep& step) {
    // The record is cleared first, so a step that stops early leaves no numbers from an earlier
    // one.
    step = TCombinedStep{};
    TCombined{state, f, df, f2, evaluate, view, step}.Run();
}
