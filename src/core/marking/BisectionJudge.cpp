// The bisection method: a line holds a, b and c. The ends come from the
// student's line before (its c replacing the end at which f has the sign of
// f(c)), the midpoint from the line's own ends.

#include "marking/JudgeTools.h"
#include "solve/BisectionSteps.h"
#include "texts/Words.h"

#include <vector>

namespace {

struct TEnds {
    double A = 0;
    double B = 0;
};

class TBisectionJudge : public TMethodJudge {
  public:
    // ends_ is rounded as the program shows it, while written_ keeps the problem's own ends, so a
    // first line written either way counts as the same.
    explicit TBisectionJudge(const TProblem& problem)
        : TMethodJudge(problem), ends_{problem.A, problem.B}, written_{problem.A, problem.B} {
        Round(ends_.A);
        Round(ends_.B);
    }

    std::vector<std::string> Columns() const override { return {"a", "b", "c"}; }

    std::string StepName(int n, const TWrittenLine& line) const override {
        return Fill(
            Tr("Checker", "шаг %1: a = %2; b = %3; c = %4"),
            {std::to_string(n), line.Numbers[0].Text, line.Numbers[1].Text, line.Numbers[2].Text});
    }

    // c is judged only when the ends pass, and it is recomputed from the ends as the student wrote
    // them.
    TJudgement Judge(int n, const TWrittenLine& line) override {
        const TWrittenNumber& a = line.Numbers[0];
        const TWrittenNumber& b = line.Numbers[1];
        const TJudgement ends = JudgeEnds(n, a, b);
        if (ends.Mark != TMark::Right)
            return ends;
        TSolveState state = State(n);
        state.ValA = a.Value;
        state.ValB = b.Value;
        TKeptTexts texts;
        TBisectionStep step;
        BisectionStep(state, P.F, Evaluate, texts, step);
        return JudgeValue(line.Numbers[2], step.C, step.CRaw,
                          "c = (a + b) / 2 = (" + texts.Text("Label4") +
                              ") / 2 = " + texts.Text("Label15"));
    }

    // The width test comes first: when it ends the solving, ends_, written_, other_ and why_ stay
    // as the line before left them.
    std::optional<TStopTest> Take(int n, const TWrittenLine& line) override {
        double a = line.Numbers[0].Value;
        double b = line.Numbers[1].Value;
        double c = line.Numbers[2].Value;
        const std::string sa = Round(a);
        const std::string sb = Round(b);
        const std::string sc = Round(c);
        const TStopTest width = StopTest("|a − b|", StopRow(State(n), a, sa, b, sb, true));
        if (width.Ends)
            return width;
        std::string sfa;
        std::string sfc;
        const double fa = ShownValue(P.F, a, sfa);
        const double fc = ShownValue(P.F, c, sfc);
        // An exact zero of f at c also ends the solving, again without moving any end.
        if (fc == 0)
            return TStopTest{true, "f(c) = " + FunctionValueText(sc, sfc)};
        TSolveState state = State(0);
        state.ValA = a;
        state.ValB = b;
        MoveBisectionEnd(state, fa, fc, c);
        // movedA is false when a equals c, so such a line is taken as c replacing b.
        const bool movedA = state.ValA == c && a != c;
        ends_ = {state.ValA, state.ValB};
        // The moved end takes the student's c as written, so the next line may carry it unrounded.
        written_ = {movedA ? line.Numbers[2].Value : a, movedA ? b : line.Numbers[2].Value};
        // The interval with the opposite end replaced; JudgeEnds matches the next line against it
        // to tell a wrong choice of end from a slip.
        other_ = movedA ? TEnds{a, c} : TEnds{c, b};
        why_ = Fill(movedA ? Tr("Checker", "f(a) = %1 %2, f(c) = %3 %4: знаки одинаковы, c "
                                           "заменяет a — [%5 ; %6]")
                           : Tr("Checker", "f(a) = %1 %2, f(c) = %3 %4: знаки разные, c "
                                           "заменяет b — [%5 ; %6]"),
                    {FunctionValueText(sa, sfa), SignText(fa), FunctionValueText(sc, sfc),
                     SignText(fc), Shown(ends_.A), Shown(ends_.B)});
        return width;
    }

  private:
    // The line's ends against the interval the line before leaves.
    TJudgement JudgeEnds(int n, const TWrittenNumber& a, const TWrittenNumber& b) const {
        const TAgreement ea = EndAgreement(a, ends_.A, written_.A);
        const TAgreement eb = EndAgreement(b, ends_.B, written_.B);
        if (ea == TAgreement::Same && eb == TAgreement::Same)
            return {};
        // Only from the second line, since before any Take other_ and why_ hold nothing to compare
        // with; both ends close to the other interval means the wrong end was replaced.
        if (n > 1 && EndAgreement(a, other_.A, other_.A) != TAgreement::Other &&
            EndAgreement(b, other_.B, other_.B) != TAgreement::Other)
            return {TMark::WrongEnd,
                    Fill(Tr("Checker", "после шага %1 %2"), {std::to_string(n - 1), why_})};
        // Both ends are within what Agreement allows but not the same: the mark names a if a is
        // off, otherwise b.
        if (ea != TAgreement::Other && eb != TAgreement::Other) {
            const bool atA = ea != TAgreement::Same;
            return {TMark::Rounding, std::string(atA ? "a" : "b") + ": " +
                                         RoundingReason(atA ? a : b, atA ? ends_.A : ends_.B,
                                                        atA ? written_.A : written_.B)};
        }
        // Anything else is a slip, shown with the interval the student should have had.
        return {TMark::Slip, n > 1
                                 ? Fill(Tr("Checker", "после шага %1 %2, у вас [%3 ; %4]"),
                                        {std::to_string(n - 1), why_, a.Text, b.Text})
                                 : Fill(Tr("Checker", "отрезок задачи [%1 ; %2], у вас [%3 ; %4]"),
                                        {Shown(ends_.A), Shown(ends_.B), a.Text, b.Text})};
    }

    // An end written as the program shows it or as the student wrote the
    // number it came from is right.
    TAgreement EndAgreement(const TWrittenNumber& end, double right, double written) const {
        // An exact match with the student's own earlier number comes first, so carrying an
        // unrounded value forward is accepted; only then is the shown value weighed.
        if (end.Value == written)
            return TAgreement::Same;
        return Agreement(end, right, written);
    }

    TEnds ends_;    // the interval of the next line, as shown
    TEnds written_; // the same as the student wrote its numbers
    TEnds other_;   // the interval with c at the other end
    // why_ explains the last move; Take fills it and JudgeEnds quotes it in the messages for the
    // next line.
    std::string why_;
};

} // namespace

std::unique_ptr<TJudge> BisectionJudge(const TProblem& problem) {
    return std::make_unique<TBisectionJudge>(problem);
}
