// The combined method of chords and tangents: a line holds the new a and b,
// made from the student's a and b of the line before (the problem's at the
// first): the tangent from the end where f·f'' > 0, the chord from the other.

#include "marking/JudgeTools.h"
#include "solve/CombinedSteps.h"
#include "solve/TangentSteps.h"
#include "texts/Words.h"

#include <algorithm>

namespace {

// Where f·f'' > 0, from the products as computed, and what the method draws.
std::string TangentRule(const TCombinedStep& step) {
    const std::string drawn = step.TangentAtA ? Tr("Checker", "касательная из a, хорда из b")
                                              : Tr("Checker", "касательная из b, хорда из a");
    if (step.A.Product > 0 && step.B.Product > 0)
        return Fill(Tr("Checker", "f·f'' > 0 на обоих концах — %1"), {drawn});
    if (step.A.Product > 0 || step.B.Product > 0)
        return Fill(Tr("Checker", "f·f'' > 0 на конце %1 — %2"),
                    {step.TangentAtA ? "a" : "b", drawn});
    return Fill(Tr("Checker", "f·f'' > 0 ни на одном конце — %1"), {drawn});
}

class TCombinedJudge : public TMethodJudge {
  public:
    explicit TCombinedJudge(const TProblem& problem)
        : TMethodJudge(problem), a_(problem.A), b_(problem.B) {}

    std::vector<std::string> Columns() const override { return {"a", "b"}; }

    std::string StepName(int n, const TWrittenLine& line) const override {
        return Fill(Tr("Checker", "шаг %1: a = %2; b = %3"),
                    {std::to_string(n), line.Numbers[0].Text, line.Numbers[1].Text});
    }

    TJudgement Judge(int n, const TWrittenLine& line) override {
        const TWrittenNumber& a = line.Numbers[0];
        const TWrittenNumber& b = line.Numbers[1];
        TSolveState state = State(n);
        state.ValA = a_;
        state.ValB = b_;
        TKeptTexts texts;
        TCombinedStep step;
        CombinedStep(state, P.F, P.DF, P.D2F, Evaluate, texts, step);
        const bool tangentAtA = step.TangentAtA;
        const double rawA = tangentAtA ? step.TangentXRaw : step.ChordXRaw;
        const double rawB = tangentAtA ? step.ChordXRaw : step.TangentXRaw;
        const TAgreement ea = Agreement(a, step.NewA, rawA);
        const TAgreement eb = Agreement(b, step.NewB, rawB);
        const TAgreement worst = std::max(ea, eb);
        if (worst == TAgreement::Same)
            return {};
        if (TangentFromOtherEnd(n, a, b, step) < worst)
            return {TMark::WrongEnd,
                    Fill(Tr("Checker", "касательная проведена из %1, а нужна из %2: %3; %4: %5 — "
                                       "[%6 ; %7], у вас [%8 ; %9]"),
                         {tangentAtA ? "b" : "a", tangentAtA ? "a" : "b",
                          Trimmed(texts.Text("Label3")), Trimmed(texts.Text("Label4")),
                          TangentRule(step), Shown(step.NewA), Shown(step.NewB), a.Text, b.Text})};
        // The first number that is not right, a slip before a rounding.
        const bool atA = ea == worst;
        const TWrittenNumber& written = atA ? a : b;
        const double right = atA ? step.NewA : step.NewB;
        const double raw = atA ? rawA : rawB;
        const std::string end = atA ? "a" : "b";
        if (worst == TAgreement::Rounding)
            return {TMark::Rounding, end + ": " + RoundingReason(written, right, raw)};
        const std::string formula =
            atA == tangentAtA
                ? end + " = " + end + " − f(" + end + ") / f'(" + end +
                      ") = " + texts.Text("Label16") + " − " + texts.Text("Label9") + " / " +
                      texts.Text("Label10") + " = " + texts.Text("Label15")
                : end + " = (a·f(b) − b·f(a)) / (f(b) − f(a)) = (" + texts.Text("Label35") +
                      ") / (" + texts.Text("Label36") + ") = " + texts.Text("Label39") + " / " +
                      texts.Text("Label40") + " = " + texts.Text("Label42");
        return JudgeValue(written, right, raw, OnInterval(formula, a_, b_));
    }

    std::optional<TStopTest> Take(int n, const TWrittenLine& line) override {
        a_ = line.Numbers[0].Value;
        b_ = line.Numbers[1].Value;
        double a = a_;
        double b = b_;
        const std::string sa = Round(a);
        const std::string sb = Round(b);
        return StopTest("|a − b|", StopRow(State(n), a, sa, b, sb, true));
    }

  private:
    // How well the line agrees with the tangent drawn from the end the method
    // does not take, the chord's crossing at the other end; Other when that
    // tangent cannot be drawn.
    TAgreement TangentFromOtherEnd(int n, const TWrittenNumber& a, const TWrittenNumber& b,
                                   const TCombinedStep& step) {
        TSolveState state = State(n);
        state.XCur = step.TangentAtA ? b_ : a_;
        TKeptTexts ignored;
        TTangentStep tangent;
        try {
            TangentStep(state, P.F, P.DF, Evaluate, ignored, tangent);
        } catch (const EFault&) {
            return TAgreement::Other;
        }
        return step.TangentAtA ? std::max(Agreement(a, step.ChordX, step.ChordXRaw),
                                          Agreement(b, tangent.XN, tangent.XNRaw))
                               : std::max(Agreement(a, tangent.XN, tangent.XNRaw),
                                          Agreement(b, step.ChordX, step.ChordXRaw));
    }

    double a_; // the student's a and b of the line before, as written
    double b_;
};

} // namespace

std::unique_ptr<TJudge> CombinedJudge(const TProblem& problem) {
    return std::make_unique<TCombinedJudge>(problem);
}
