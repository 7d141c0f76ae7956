#pragma once
// The bisection method's step: the midpoint c of the ends ValA and ValB, the
// width of the interval compared with 2e, the signs of f at a and at c, and the
// end at which f has the sign of f(c) moved to c; a width within 2e or an f(c)
// of 0 ends the solution with the root c.

#include "solve/StepEngine.h"

// The parts of a bisection step in their order; a fault names the part it ended.
enum class TBisectionStage { Midpoint, Width, FunctionA, FunctionC, Update, Done };

// The numbers of one bisection step, each as shown (rounded), as far as it got.
struct TBisectionStep {
    int N = 0;
    double A = 0, B = 0;       // the ends
    double C = 0;              // the midpoint
    double CRaw = 0;           // (a + b) / 2 before it was rounded
    double W = 0;              // the width |a − b|
    double FA = 0, FC = 0;     // f at a and at c, unless the width ended the step
    double NewA = 0, NewB = 0; // the interval the step leaves
    bool Narrow = false;       // the width within 2e ended the solution before f
    bool End = false;          // c is the root: the width is within 2e or f(c) is 0
    TBisectionStage Stage = TBisectionStage::Midpoint;
};

// Performs step StepNo + 1 of the bisection method for the function text `f` on
// `state`, writing to `view` the texts of the bisection window's labels; `step`
// holds its numbers as far as it got. The width test's end sets StepNo to 0.
// Raises the faults of the evaluation.
void BisectionStep(TSolveState& state, const std::string& f, const TEvaluate& evaluate,
                   TStepView& view, TBisectionStep& step);

// The end of [ValA; ValB] whose f has the sign of f(c) takes c; when either is
// 0, b takes it. fa and fc are f at a and at c as shown (rounded). The step
// moves its end by this rule; a check of a solution written by hand moves the
// ends by the numbers written.
void MoveBisectionEnd(TSolveState& state, double fa, double fc, double c);
