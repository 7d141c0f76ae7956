/*
 * Dispatches one step of any method through the TAnyStep variant. NewStep picks the kind of step,
 * PerformStep calls the matching step function with the texts it reads, and StepEnded reads its
 * stop test. RunSteps chains these the way a window's button does, counting steps and catching the
 * first fault.
 */
#include "solve/Method.h"

#include <type_traits>

// TMethod::Combined, and any value outside the enumerators, falls out of the switch to a combined
// step.
TAnyStep NewStep(TMethod method, bool first) {
    switch (method) {
    case TMethod::Chord:
        return TChordStep{};
    case TMethod::Tangent:
        if (first)
            return TTangentStart{};
        return TTangentStep{};
    case TMethod::Bisection:
        return TBisectionStep{};
    case TMethod::Iteration:
        return TIterationStep{};
    case TMethod::Secant:
        return TSecantStep{};
    case TMethod::Combined:
        break;
    }
    return TCombinedStep{};
}

bool ChecksSigns(TMethod method) {
    return method == TMethod::Chord || method == TMethod::Bisection || method == TMethod::Combined;
}

namespace {

// The step functions with the texts each reads.
struct TPerform {
    const TMethodTexts& T;
    TSolveState& S;
    const TEvaluate& E;
    TStepView& V;

    // The iteration's g reaches IterationStep through the F text; only the tangent's first step
    // and the combined step read D2F.
    void operator()(TTangentStart& step) const { TangentStart(S, T.F, T.D2F, E, V, step); }
    void operator()(TChordStep& step) const { ChordStep(S, T.F, E, V, step); }
    void operator()(TTangentStep& step) const { TangentStep(S, T.F, T.DF, E, V, step); }
    void operator()(TBisectionStep& step) const { BisectionStep(S, T.F, E, V, step); }
    void operator()(TIterationStep& step) const { IterationStep(S, T.F, E, V, step); }
    void operator()(TSecantStep& step) const { SecantStep(S, T.F, E, V, step); }
    void operator()(TCombinedStep& step) const { CombinedStep(S, T.F, T.DF, T.D2F, E, V, step); }
};

} // namespace

void PerformStep(TAnyStep& step, const TMethodTexts& texts, TSolveState& state,
                 const TEvaluate& evaluate, TStepView& view) {
    std::visit(TPerform{texts, state, evaluate, view}, step);
}

bool StepEnded(const TAnyStep& step) {
    return std::visit(
        [](const auto& s) {
            // The tangent's choice of x(0) has no End field, so it always counts as ended.
            if constexpr (std::is_same_v<std::decay_t<decltype(s)>, TTangentStart>)
                return true;
            else
                return s.End;
        },
        step);
}

TStepRun RunSteps(TMethod method, const TMethodTexts& texts, TSolveState& state,
                  const TEvaluate& evaluate, TStepView& view, int limit,
                  const std::function<void(const TAnyStep&)>& each) {
    TStepRun run;
    bool first = true;
    // The first pass of the tangent method always runs, so the choice of x(0) is made even with a
    // limit of 0. With a limit of 3 the tangent performs the choice and then at most 3 steps.
    while (run.Steps < limit || (first && method == TMethod::Tangent)) {
        TAnyStep step = NewStep(method, first);
        const bool choice = std::holds_alternative<TTangentStart>(step);
        first = false;
        // The choice is not counted, and it is not tested for the end below, because StepEnded is
        // always true for it.
        if (!choice)
            ++run.Steps;
        try {
            PerformStep(step, texts, state, evaluate, view);
        } catch (const EFault& fault) {
            run.Fault = fault.Message();
            each(step);
            return run;
        }
        each(step);
        if (!choice && StepEnded(step)) {
            run.Ended = true;
            return run;
        }
    }
    return run;
}
