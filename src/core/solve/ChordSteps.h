#pragma once
// The chord method's step: x = (a·f(b) − b·f(a)) / (f(b) − f(a)) on the ends
// ValA and ValB, written out three times, the distance to the previous
// approximation compared with e from the second step on, and the end at which
// f has the sign of f(x) moved to x.

#include "solve/StepEngine.h"

// The parts of a chord step in their order; a fault names the part it ended.
enum class TChordStage { Ends, Values, Point, Distance, FunctionValue, MoveEnd, Done };

// The numbers of one chord step, each as shown (rounded), as far as it got.
struct TChordStep {
    int N = 0;
    double A = 0, B = 0;   // the ends
    double FA = 0, FB = 0; // f at the ends
    double P = 0, Q = 0;   // a·f(b) − b·f(a) and f(b) − f(a)
    double X = 0;          // the new approximation
    double XRaw = 0;       // p / q before it was rounded
    double D = 0;          // |x(n−1) − x(n)|, from the second step on
    double FX = 0;         // f(x), when the solution goes on
    bool End = false;      // x is the root: the distance is within e
    TChordStage Stage = TChordStage::Ends;
};

// Performs step StepNo + 1 of the chord method for the function text `f` on
// `state`, writing to `view` the texts of the chord window's labels; `step`
// holds its numbers as far as it got. Raises the faults of the evaluation.
void ChordStep(TSolveState& state, const std::string& f, const TEvaluate& evaluate,
               TStepView& view, TChordStep& step);

// The end of [ValA; ValB] at which f has the same strict sign as fx (f(x) as
// shown) takes x; an fx of 0 moves neither end. f is evaluated at the ends as
// the step evaluates it. The step moves its end by this rule; a check of a
// solution written by hand moves the ends by the numbers written.
void MoveChordEnd(TSolveState& state, const std::string& f, const TEvaluate& evaluate, double x,
                  double fx);
