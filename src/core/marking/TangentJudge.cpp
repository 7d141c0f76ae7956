// The tangent method: x(0) by the signs of f·f'' at the ends, then
// x(n) = x(n−1) − f(x(n−1)) / f'(x(n−1)) from the student's x(n−1).

#include "marking/JudgeTools.h"
#include "solve/TangentSteps.h"
#include "texts/Words.h"

namespace {

// Why the method starts where it does, from the products as shown.
std::string ChoiceRule(double pa, double pb) {
    // The cases go in order. Products of one strict sign name a; otherwise a negative product at a
    // names b, and a negative one at b names a; what remains, a 0 with no negative, names b. For
    // pa = −2 and pb = 3 the text says to start from b.
    if ((pa < 0 && pb < 0) || (pa > 0 && pb > 0))
        return Tr("Checker", "знаки произведений одинаковы — начинают с a");
    if (pa < 0)
        return Tr("Checker", "на конце a произведение меньше 0 — начинают с b");
    if (pb < 0)
        return Tr("Checker", "на конце b произведение меньше 0 — начинают с a");
    return Tr("Checker", "ни одно произведение не меньше 0 и одно из них 0 — начинают с b");
}

class TTangentJudge : public TMethodJudge {
  public:
    using TMethodJudge::TMethodJudge;

    std::vector<std::string> Columns() const override { return {"x(n)"}; }
    // The list starts with x(0), which Judge hands to JudgeStart.
    int FirstStep() const override { return 0; }

    TJudgement Judge(int n, const TWrittenLine& line) override {
        // Columns names one number, and ReadWrittenLines keeps only lines with that many, so
        // Numbers[0] is always there.
        return n == 0 ? JudgeStart(line.Numbers[0]) : JudgeStep(n, line.Numbers[0]);
    }

    std::optional<TStopTest> Take(int n, const TWrittenLine& line) override {
        const double written = line.Numbers[0].Value;
        // x(0) only becomes the previous point; it has no stop test.
        if (n == 0) {
            previous_ = written;
            return std::nullopt;
        }
        // x and previous are copies, so whatever Round and StopRow do with them, previous_ still
        // gets the value as written.
        double x = written;
        double previous = previous_;
        const std::string sx = Round(x);
        const std::string sp = Round(previous);
        // previous_ moves on only after the stop row is built from the old value, so the next
        // JudgeStep starts from the student's x(n).
        previous_ = written;
        return StopTest("|" + XName(n) + " − " + XName(n - 1) + "|",
                        StopRow(State(n), x, sx, previous, sp));
    }

  private:
    TJudgement JudgeStart(const TWrittenNumber& written) {
        TSolveState state = State(0);
        state.ValA = P.A;
        state.ValB = P.B;
        TKeptTexts texts;
        TTangentStart start;
        TangentStart(state, P.F, P.D2F, Evaluate, texts, start);
        // The choice is read by comparing shown texts, so x(0) is taken as the end whose rounded
        // text it has.
        const bool fromA = Shown(P.A) == Shown(start.X0);
        const double chosen = fromA ? P.A : P.B;
        const double other = fromA ? P.B : P.A;
        const std::string why =
            Trimmed(texts.Text("Label3")) + "; " + Trimmed(texts.Text("Label4")) + ": " +
            ChoiceRule(start.A.Product, start.B.Product) + ", x(0) = " + Shown(start.X0);
        const TAgreement agreement = Agreement(written, start.X0, chosen);
        if (agreement == TAgreement::Same)
            return {};
        if (agreement == TAgreement::Rounding)
            return {TMark::Rounding, RoundingReason(written, start.X0, chosen)};
        // When the number agrees with the other end, exactly or after rounding, the wrong end was
        // taken; otherwise x(0) is not an end at all.
        double otherShown = other;
        Round(otherShown);
        if (Agreement(written, otherShown, other) != TAgreement::Other)
            return {TMark::WrongStart, Fill(Tr("Checker", "взят конец %1, а нужен %2: %3"),
                                            {fromA ? "b" : "a", fromA ? "a" : "b", why})};
        return {TMark::WrongStart, Fill(Tr("Checker", "x(0) — один из концов a и b: %1"), {why})};
    }

    TJudgement JudgeStep(int n, const TWrittenNumber& written) {
        TSolveState state = State(n);
        // The step runs from the student's x(n−1), not from the method's own, so one slip is
        // counted once and later lines are judged on the student's numbers.
        state.XCur = previous_;
        TKeptTexts texts;
        TTangentStep step;
        TangentStep(state, P.F, P.DF, Evaluate, texts, step);
        const std::string p = XName(n - 1);
        return JudgeValue(written, step.XN, step.XNRaw,
                          XName(n) + " = " + p + " − f(" + p + ") / f'(" + p +
                              ") = " + texts.Text("Label16") + " − " + texts.Text("Label8") +
                              " / " + texts.Text("Label10") + " = " + texts.Text("Label15"));
    }

    double previous_ = 0; // the student's x(n−1) as written
};

} // namespace

std::unique_ptr<TJudge> TangentJudge(const TProblem& problem) {
    return std::make_unique<TTangentJudge>(problem);
}
