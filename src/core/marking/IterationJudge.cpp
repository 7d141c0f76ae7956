// The simple iteration: x(n) = g(x(n−1)) from the student's x(n−1), the first
// from the problem's x(0).

#include "marking/JudgeTools.h"
#include "solve/IterationSteps.h"

namespace {

// Each line is checked against g applied to the student's own previous x rather than the program's
// chain, so one slip is not counted again on the lines after it.
class TIterationJudge : public TMethodJudge {
  public:
    // previous_ starts at P.A, which holds x(0) for this method, so the first Judge computes x(1)
    // = g(x(0)).
    explicit TIterationJudge(const TProblem& problem) : TMethodJudge(problem), previous_(P.A) {}

    std::vector<std::string> Columns() const override { return {"x(n)"}; }

    TJudgement Judge(int n, const TWrittenLine& line) override {
        TSolveState state = State(n);
        state.ValA = previous_;
        TKeptTexts texts;
        TIterationStep step;
        // IterationStep gives the shown value G and the unrounded GRaw; texts keeps the rows it
        // writes so a slip reason can quote them.
        IterationStep(state, P.F, Evaluate, texts, step);
        return JudgeValue(line.Numbers[0], step.G, step.GRaw,
                          XName(n) + " = g(" + XName(n - 1) + ") = " + texts.Text("Label4") +
                              " = " + texts.Text("Label7"));
    }

    // Must run after Judge for the same n, because Judge reads previous_ and this method replaces
    // it.
    std::optional<TStopTest> Take(int n, const TWrittenLine& line) override {
        double x = line.Numbers[0].Value;
        double previous = previous_;
        const std::string sx = Round(x);
        const std::string sp = Round(previous);
        // previous_ takes the value as written, not the rounded copy used for the stop row, so the
        // next step starts from the student's exact number.
        previous_ = line.Numbers[0].Value;
        return StopTest("|" + XName(n) + " − " + XName(n - 1) + "|",
                        StopRow(State(n), x, sx, previous, sp));
    }

  private:
    double previous_; // the student's x(n−1) as written
};

} // namespace

std::unique_ptr<TJudge> IterationJudge(const TProblem& problem) {
    return std::make_unique<TIterationJudge>(problem);
}
