#pragma once
// The secant method's step: from the last two approximations x(n−1) = ValA and
// x(n) = ValB, x(n+1) = x(n) − f(x(n))·(x(n) − x(n−1)) / (f(x(n)) − f(x(n−1))),
// written out three times, and the distance |x(n+1) − x(n)| compared with e.

#include "solve/StepEngine.h"

// The parts of a secant step in their order; a fault names the part it ended.
enum class TSecantStage { Points, Values, Point, Distance, Done };

// The numbers of one secant step, each as shown (rounded), as far as it got.
struct TSecantStep {
    int N = 0;
    double X0 = 0, X1 = 0; // x(n−1) and x(n)
    double F0 = 0, F1 = 0; // f at them
    double P = 0, Q = 0;   // f(x(n))·(x(n) − x(n−1)) and f(x(n)) − f(x(n−1))
    double X = 0;          // the new approximation x(n+1)
    double XRaw = 0;       // x(n+1) before it was rounded
    double D = 0;          // |x(n+1) − x(n)|
    bool End = false;      // x(n+1) is the root: the distance is within e
    TSecantStage Stage = TSecantStage::Points;
};

// Performs step StepNo + 1 of the secant method for the function text `f` on
// `state`, writing to `view` the texts of the secant window's labels; `step`
// holds its numbers as far as it got. A step that goes on moves the pair on:
// ValA takes x(n), ValB x(n+1). Raises the faults of the evaluation.
void SecantStep(TSolveState& state, const std::string& f, const TEvaluate& evaluate,
                TStepView& view, TSecantStep& step);
