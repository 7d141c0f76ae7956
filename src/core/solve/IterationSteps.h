#pragma once
// The simple iteration method's step: x(n) = g(x(n−1)) from ValA, the formula
// written out with x(n−1) put in place of every x, and the distance between
// the two approximations compared with e.

#include "solve/StepEngine.h"

// The parts of an iteration step in their order; a fault names the part it ended.
enum class TIterationStage { Formula, Value, Distance, Done };

// The numbers of one iteration step, each as shown (rounded), as far as it got.
struct TIterationStep {
    int N = 0;
    double X = 0;     // x(n−1)
    double G = 0;     // x(n) = g(x(n−1))
    double GRaw = 0;  // g(x(n−1)) before it was rounded
    double D = 0;     // |x(n−1) − x(n)|
    bool End = false; // x(n) is the root: the distance is within e
    TIterationStage Stage = TIterationStage::Formula;
};

// Performs step StepNo + 1 of the simple iteration for the function text `g` on
// `state`, writing to `view` the texts of the iteration window's labels; `step`
// holds its numbers as far as it got. Raises the faults of the evaluation.
void IterationStep(TSolveState& state, const std::string& g, const TEvaluate& evaluate,
                   TStepView& view, TIterationStep& step);
