/*
 * Picks the tangent method's x(0) and performs its steps. Each number's rounded text goes into a
 * named label of a TStepView, and the raw and shown values are recorded in a TTangentStart or
 * TTangentStep. TangentStart leaves x(0) in state.XCur; each TangentStep reads XCur, raises StepNo
 * and, unless the stop test ends the solution, moves XCur on. Stage fields advance after each
 * finished part, so after an evaluation fault the record shows how far it got.
 */
#include "solve/TangentSteps.h"

#include "texts/NumberTexts.h"

namespace {

struct TStartChoice {
    TSolveState& S;
    const std::string& F;
    const std::string& F2;
    const TEvaluate& Evaluate;
    TStepView& View;
    TTangentStart& Start;

    // f·f'' at `end` written into `label` with its sign; a product not below 0
    // makes `end` x(0).
    void TestEnd(double end, const char* label, TTangentEnd& e) {
        e.X = end;
        double f = Evaluate(F, end);
        double f2 = Evaluate(F2, end);
        // The sign test uses the product of the values as computed, not as shown.
        double product = StoreDouble(static_cast<long double>(f) * f2);
        const std::string sf = RoundInPlace(S, f);
        const std::string sf2 = RoundInPlace(S, f2);
        const std::string sp = RoundInPlace(S, product);
        e.F = f;
        e.F2 = f2;
        e.Product = product;
        const std::string se = GeneralNumberText(end);
        const std::string test =
            "f(" + se + ") * f''(" + se + ") = " + sf + "  *  " + sf2 + " = " + sp;
        // A zero product counts as not below 0 and is shown with "> 0", so that end becomes the
        // candidate x(0).
        if (product >= 0) {
            S.XCur = end;
            View.Write(label, test + "   > 0 ");
        } else {
            View.Write(label, test + "   < 0 ");
        }
    }

    void Run() {
        TestEnd(S.ValA, "Label3", Start.A);
        Start.Stage = TTangentStartStage::EndB;
        TestEnd(S.ValB, "Label4", Start.B);
        Start.Stage = TTangentStartStage::Choice;
        // Worked case: products -2 at a and 3 at b leave XCur = b from TestEnd. Products -2 and -5
        // fall to the rule below and give a. With both products 0, neither test below holds, and
        // b, written last, stays.
        const double pa = Start.A.Product;
        const double pb = Start.B.Product;
        // Equal signs at both ends: start from a.
        if ((pa < 0 && pb < 0) || (pa > 0 && pb > 0))
            S.XCur = S.ValA;
        const std::string sx = RoundInPlace(S, S.XCur);
        Start.X0 = S.XCur;
        View.Write("Label5", "x   = " + sx);
        Start.Stage = TTangentStartStage::Done;
    }
};

} // namespace

void TangentStart(TSolveState& state, const std::string& f, const std::string& f2,
                  const TEvaluate& evaluate, TStepView& view, TTangentStart& start) {
    // Reset so that fields from an earlier choice do not survive when a fault stops this one
    // partway.
    start = TTangentStart{};
    TStartChoice{state, f, f2, evaluate, view, start}.Run();
}

void TangentStep(TSolveState& state, const std::string& f, const std::string& df,
                 const TEvaluate& evaluate, TStepView& view, TTangentStep& step) {
    step = TTangentStep{};
    // StepNo rises before any evaluation, so a step that faults still counts as performed.
    const int n = ++state.StepNo;
    step.N = n;
    view.Write("Label2", StepLabel(n));
    const std::string sx = RoundInPlace(state, state.XCur);
    step.X = state.XCur;
    view.Write("Label13", sx);
    view.Write("Label4", "f(" + sx + ")");
    view.Write("Label5", "f'(" + sx + ")");

    step.Stage = TTangentStage::Values;
    double fx = evaluate(f, state.XCur);
    double dfx = evaluate(df, state.XCur);
    const std::string sf = RoundInPlace(state, fx);
    const std::string sdf = RoundInPlace(state, dfx);
    step.F = fx;
    step.DF = dfx;
    view.Write("Label16", sx);
    view.Write("Label8", sf);
    view.Write("Label10", sdf);

    step.Stage = TTangentStage::Point;
    CheckDivisor(fx, dfx);
    double xn = StoreDouble(state.XCur - static_cast<long double>(fx) / dfx);
    // Taken before RoundInPlace, so that XNRaw keeps x(n) as computed.
    step.XNRaw = xn;
    const std::string sn = RoundInPlace(state, xn);
    step.XN = xn;
    view.Write("Label15", sn);

    step.Stage = TTangentStage::Distance;
    view.Write("Label22", StepLabel(n));
    view.Write("Label20", StepLabel(n - 1));
    // The new approximation stands first.
    const TStopRow row = StopRow(state, xn, sn, state.XCur, sx);
    step.D = row.Distance;
    view.Write("Label18", row.Text);
    if (row.Above) {
        state.XCur = xn;
    } else {
        step.End = true;
        ShowEnd(view, sn);
    }
    step.Stage = TTangentStage::Done;
}
