// The chord method: x(n) on the interval the student's x(1) … x(n−1) leave,
// each of them having replaced the end at which f has its sign.

#include "marking/JudgeTools.h"
#include "solve/ChordSteps.h"
#include "texts/Words.h"

#include <vector>

namespace {

struct TEnds {
    double A = 0;
    double B = 0;
    bool operator==(const TEnds&) const = default;
};

class TChordJudge : public TMethodJudge {
  public:
    explicit TChordJudge(const TProblem& problem) : TMethodJudge(problem) {
        ends_ = {problem.A, problem.B};
        Round(ends_.A);
        Round(ends_.B);
    }

    std::vector<std::string> Columns() const override { return {"x(n)"}; }

    TJudgement Judge(int n, const TWrittenLine& line) override {
        const TWrittenNumber& written = line.Numbers[0];
        TKeptTexts texts;
        TChordStep step;
        Step(n, ends_, texts, step);
        const TAgreement agreement = Agreement(written, step.X, step.XRaw);
        if (agreement == TAgreement::Same)
            return {};
        // The other end moved at the step before: the student's own interval
        // from here on, so that the slip counts once.
        TAgreement best = TAgreement::Other;
        TEnds kept;
        for (const TEnds& ends : others_) {
            TKeptTexts ignored;
            TChordStep other;
            try {
                Step(n, ends, ignored, other);
            } catch (const EFault&) {
                continue;
            }
            const TAgreement found = Agreement(written, other.X, other.XRaw);
            if (found != TAgreement::Other &&
                (best == TAgreement::Other || found == TAgreement::Same)) {
                best = found;
                kept = ends;
            }
        }
        if (best == TAgreement::Same ||
            (best == TAgreement::Rounding && agreement != TAgreement::Rounding)) {
            ends_ = kept;
            return {TMark::WrongEnd, Fill(Tr("Checker", "после %1 %2; у вас [%3 ; %4]"),
                                          {XName(n - 1), why_, Shown(kept.A), Shown(kept.B)})};
        }
        if (agreement == TAgreement::Rounding)
            return {TMark::Rounding, RoundingReason(written, step.X, step.XRaw)};
        return JudgeValue(written, step.X, step.XRaw,
                          OnInterval(XName(n) + " = (a·f(b) − b·f(a)) / (f(b) − f(a)) = (" +
                                         texts.Text("Label8") + ") / (" + texts.Text("Label10") +
                                         ") = " + texts.Text("Label12") + " / " +
                                         texts.Text("Label14") + " = " + texts.Text("Label15"),
                                     ends_.A, ends_.B));
    }

    std::optional<TStopTest> Take(int n, const TWrittenLine& line) override {
        double x = line.Numbers[0].Value;
        const std::string sx = Round(x);
        std::optional<TStopTest> stop;
        // The first step never ends the solution.
        if (n >= 2) {
            double previous = previous_;
            const std::string sp = Round(previous);
            stop = StopTest("|" + XName(n) + " − " + XName(n - 1) + "|",
                            StopRow(State(n), previous, sp, x, sx));
        }
        previous_ = x;
        others_.clear();
        if (stop && stop->Ends)
            return stop;
        MoveEnd(n, x, sx);
        return stop;
    }

  private:
    void Step(int n, const TEnds& ends, TKeptTexts& texts, TChordStep& step) {
        TSolveState state = State(n);
        state.ValA = ends.A;
        state.ValB = ends.B;
        state.XPrev = previous_;
        ChordStep(state, P.F, Evaluate, texts, step);
    }

    // x, the student's x(n) rounded, takes the end the method gives it; the
    // other ways of placing it are kept for the next line.
    void MoveEnd(int n, double x, const std::string& sx) {
        std::string sfx;
        const double fx = ShownValue(P.F, x, sfx);
        TSolveState state = State(n);
        state.ValA = ends_.A;
        state.ValB = ends_.B;
        MoveChordEnd(state, P.F, Evaluate, x, fx);
        const TEnds moved{state.ValA, state.ValB};
        for (const TEnds& other : {TEnds{x, ends_.B}, TEnds{ends_.A, x}})
            if (!(other == moved))
                others_.push_back(other);
        const std::string value = "f(" + XName(n) + ") = " + FunctionValueText(sx, sfx);
        if (moved == ends_) {
            why_ = Fill(Tr("Checker", "%1: концы не меняются, [%2 ; %3]"),
                        {value, Shown(moved.A), Shown(moved.B)});
        } else {
            const bool a = moved.A != ends_.A;
            std::string send;
            const double fend = ShownValue(P.F, a ? ends_.A : ends_.B, send);
            why_ = Fill(
                Tr("Checker", "%1 %2, f(%3) = %4 %5: знаки одинаковы, %6 заменяет %3 — [%7 ; %8]"),
                {value, SignText(fx), a ? "a" : "b",
                 FunctionValueText(Shown(a ? ends_.A : ends_.B), send), SignText(fend), XName(n),
                 Shown(moved.A), Shown(moved.B)});
        }
        ends_ = moved;
    }

    TEnds ends_;                // the interval of the next step
    std::vector<TEnds> others_; // the intervals with x(n−1) at another end
    std::string why_;           // why x(n−1) took the end it took
    double previous_ = 0;       // the student's x(n−1), rounded
};

} // namespace

std::unique_ptr<TJudge> ChordJudge(const TProblem& problem) {
    return std::make_unique<TChordJudge>(problem);
}
