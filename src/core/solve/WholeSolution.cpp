#include "solve/WholeSolution.h"

#include "texts/NumberTexts.h"
#include "texts/Words.h"

const char* const WrongInterval = TR_NOOP("Forms", "Отрезок [a ; b] задан НЕПРАВИЛЬНО:\r"
                                                   "- там корня нет;\r"
                                                   "- на этом отрезке несколько корней.");

namespace {

// A view that keeps the root the end of a solution shows.
class TRootView : public TNoView {
  public:
    void Write(const char* control, const std::string& text) override {
        if (std::string(control) == "Label26" && text.rfind("x = ", 0) == 0)
            Root = text.substr(4);
    }
    std::string Root;
};

bool Ended(const TTangentStart&) {
    return true;
}
template <class Step> bool Ended(const Step& step) {
    return step.End;
}

// Runs steps of one kind into `steps` until one ends the solution, faults or
// `limit` have run.
template <class Step, class Perform>
void RunSteps(TWholeSolution& solution, std::vector<Step>& steps, int limit,
              const Perform& perform) {
    for (int i = 0; i < limit; ++i) {
        steps.emplace_back();
        ++solution.Steps;
        try {
            perform(steps.back());
        } catch (const EFault& fault) {
            solution.Fault = fault.Message();
            return;
        }
        if (Ended(steps.back())) {
            solution.Ended = true;
            return;
        }
    }
}

} // namespace

bool SignsDiffer(const std::string& f, double a, double b, const TEvaluate& evaluate) {
    if (evaluate(f, a) < 0 && evaluate(f, b) < 0)
        return false;
    if (evaluate(f, a) > 0 && evaluate(f, b) > 0)
        return false;
    return true;
}

std::optional<TWholeSolution> SolveWhole(const TSolveRequest& request, int limit) {
    TWholeSolution s;
    TEvaluatorTable table;
    const TEvaluate private_ = PrivateEvaluation(table);
    const TEvaluate evaluate = [&](const std::string& text, double x) {
        ++(text == request.F ? s.FValues : text == request.DF ? s.DFValues : s.D2FValues);
        return private_(text, x);
    };
    s.State.ValA = ConvertNumber(request.A);
    if (request.Method != TMethod::Iteration)
        s.State.ValB = ConvertNumber(request.B);
    s.State.Eps = ConvertNumber(request.E);
    if (request.Method == TMethod::Chord || request.Method == TMethod::Bisection ||
        request.Method == TMethod::Combined) {
        try {
            if (!SignsDiffer(request.F, s.State.ValA, s.State.ValB, evaluate))
                return std::nullopt;
        } catch (const EFault& fault) {
            s.Fault = fault.Message();
            return s;
        }
    }
    s.State.Digits = DigitsRule(request.E);
    TRootView view;
    switch (request.Method) {
    case TMethod::Chord:
        RunSteps(s, s.ChordSteps, limit, [&](TChordStep& step) {
            ChordStep(s.State, request.F, evaluate, view, step);
        });
        break;
    case TMethod::Tangent: {
        std::vector<TTangentStart> start;
        RunSteps(s, start, 1, [&](TTangentStart& step) {
            TangentStart(s.State, request.F, request.D2F, evaluate, view, step);
        });
        s.Start = start.front();
        s.Steps = 0;
        if (!s.Fault.empty())
            break;
        s.Ended = false;
        RunSteps(s, s.TangentSteps, limit, [&](TTangentStep& step) {
            TangentStep(s.State, request.F, request.DF, evaluate, view, step);
        });
        break;
    }
    case TMethod::Bisection:
        RunSteps(s, s.BisectionSteps, limit, [&](TBisectionStep& step) {
            BisectionStep(s.State, request.F, evaluate, view, step);
        });
        break;
    case TMethod::Iteration:
        RunSteps(s, s.IterationSteps, limit, [&](TIterationStep& step) {
            IterationStep(s.State, request.F, evaluate, view, step);
        });
        break;
    case TMethod::Secant:
        RunSteps(s, s.SecantSteps, limit, [&](TSecantStep& step) {
            SecantStep(s.State, request.F, evaluate, view, step);
        });
        break;
    case TMethod::Combined:
        RunSteps(s, s.CombinedSteps, limit, [&](TCombinedStep& step) {
            CombinedStep(s.State, request.F, request.DF, request.D2F, evaluate, view, step);
        });
        break;
    }
    if (s.Ended)
        s.Root = view.Root;
    return s;
}
