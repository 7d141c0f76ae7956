// The secant method: x(n) from the student's own x(n−2) and x(n−1), the first
// line x(2) from the problem's x(0) and x(1).

#include "marking/JudgeTools.h"
#include "solve/SecantSteps.h"
#include "texts/Words.h"

namespace {

// A point of the solution: its number and its value as the student wrote it.
struct TPoint {
    int N = 0;
    double X = 0;
};

class TSecantJudge : public TMethodJudge {
  public:
    explicit TSecantJudge(const TProblem& problem)
        : TMethodJudge(problem), older_{0, problem.A}, newer_{1, problem.B} {}

    std::vector<std::string> Columns() const override { return {"x(n)"}; }
    int FirstStep() const override { return 2; }

    TJudgement Judge(int n, const TWrittenLine& line) override {
        const TWrittenNumber& written = line.Numbers[0];
        TKeptTexts texts;
        TSecantStep step;
        Step(n, older_, texts, step);
        const TAgreement agreement = Agreement(written, step.X, step.XRaw);
        if (agreement == TAgreement::Same)
            return {};
        // The point that dropped out at the line before, kept in place of the
        // one the method takes: the student's own pair from here on.
        if (dropped_) {
            TKeptTexts ignored;
            TSecantStep other;
            try {
                Step(n, *dropped_, ignored, other);
                if (Agreement(written, other.X, other.XRaw) < agreement) {
                    const TPoint right = older_;
                    older_ = *dropped_;
                    return {TMark::WrongPoint,
                            Fill(Tr("Checker", "%1 строится по двум последним точкам %2 = %3 и "
                                               "%4 = %5; у вас вместо %2 оставлена %6 = %7"),
                                 {XName(n), XName(right.N), Shown(right.X), XName(newer_.N),
                                  Shown(newer_.X), XName(older_.N), Shown(older_.X)})};
                }
            } catch (const EFault&) {
                // No step from that pair: it is not what the student did.
            }
        }
        if (agreement == TAgreement::Rounding)
            return {TMark::Rounding, RoundingReason(written, step.X, step.XRaw)};
        const std::string p = XName(newer_.N);
        const std::string q = XName(older_.N);
        return JudgeValue(written, step.X, step.XRaw,
                          XName(n) + " = " + p + " − f(" + p + ")·(" + p + " − " + q + ") / (f(" +
                              p + ") − f(" + q + ")) = " + texts.Text("Label16") + " − " +
                              texts.Text("Label8") + " / (" + texts.Text("Label10") +
                              ") = " + texts.Text("Label17") + " − " + texts.Text("Label12") +
                              " / " + texts.Text("Label14") + " = " + texts.Text("Label15"));
    }

    std::optional<TStopTest> Take(int n, const TWrittenLine& line) override {
        double x = line.Numbers[0].Value;
        double previous = newer_.X;
        const std::string sx = Round(x);
        const std::string sp = Round(previous);
        dropped_ = older_;
        older_ = newer_;
        newer_ = {n, line.Numbers[0].Value};
        return StopTest("|" + XName(n) + " − " + XName(n - 1) + "|",
                        StopRow(State(n), x, sx, previous, sp));
    }

  private:
    // The step that gives x(n) from `older` and the student's x(n−1).
    void Step(int n, const TPoint& older, TKeptTexts& texts, TSecantStep& step) {
        // The window's step n − 1 gives x(n).
        TSolveState state = State(n - 1);
        state.ValA = older.X;
        state.ValB = newer_.X;
        SecantStep(state, P.F, Evaluate, texts, step);
    }

    TPoint older_; // the two points the next line is made from
    TPoint newer_;
    std::optional<TPoint> dropped_; // the point the line before left out
};

} // namespace

std::unique_ptr<TJudge> SecantJudge(const TProblem& problem) {
    return std::make_unique<TSecantJudge>(problem);
}
