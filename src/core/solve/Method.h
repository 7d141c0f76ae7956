#pragma once
// The program's methods, and one step of any of them: the dispatch over the
// methods that every solution computed beside the windows goes through.

#include "solve/BisectionSteps.h"
#include "solve/ChordSteps.h"
#include "solve/CombinedSteps.h"
#include "solve/IterationSteps.h"
#include "solve/SecantSteps.h"
#include "solve/TangentSteps.h"

#include <array>
#include <functional>
#include <string>
#include <variant>

// In the order of the main window's pages.
enum class TMethod { Chord, Tangent, Bisection, Iteration, Secant, Combined };

inline constexpr std::array<TMethod, 6> AllMethods{TMethod::Chord,     TMethod::Tangent,
                                                   TMethod::Bisection, TMethod::Iteration,
                                                   TMethod::Secant,    TMethod::Combined};

// Whether the solve request refuses [a; b] without a sign change of f at its
// ends before the method's first step (chord, bisection, combined).
bool ChecksSigns(TMethod method);

// The function texts a method reads: f (g of x = g(x) for the iteration), and
// f', f'' for the tangent and the combined method.
struct TMethodTexts {
    std::string F, DF, D2F;
};

// The numbers of one step of any method. The tangent method's first step is
// the choice of x(0).
using TAnyStep = std::variant<TTangentStart, TChordStep, TTangentStep, TBisectionStep,
                              TIterationStep, TSecantStep, TCombinedStep>;

// A new step of `method`, of the kind its window performs next.
TAnyStep NewStep(TMethod method, bool first);

// Performs the step whose kind `step` holds, with the texts that kind reads.
// A fault propagates and leaves in `step` what was computed before it.
void PerformStep(TAnyStep& step, const TMethodTexts& texts, TSolveState& state,
                 const TEvaluate& evaluate, TStepView& view);

// The stop test held in `step`; the tangent's choice of x(0) always ends its part.
bool StepEnded(const TAnyStep& step);

// How a run of steps ended.
struct TStepRun {
    int Steps = 0;      // steps performed, a faulted one included; not the choice of x(0)
    bool Ended = false; // the stop test ended it
    std::string Fault;  // the text of the fault that ended it
};

// Runs the steps of `method` one after another, as its window's button would:
// the tangent's choice of x(0), then steps until one ends the solution, raises
// a fault or `limit` have run. `each` sees every step when it is over, a
// faulted one included.
TStepRun RunSteps(TMethod method, const TMethodTexts& texts, TSolveState& state,
                  const TEvaluate& evaluate, TStepView& view, int limit,
                  const std::function<void(const TAnyStep&)>& each);
