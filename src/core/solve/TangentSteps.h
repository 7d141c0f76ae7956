#pragma once
// The tangent method: the choice of x(0) from the signs of f·f'' at the ends
// ValA and ValB, written out for either end, and the steps
// x(n) = x(n−1) − f(x(n−1)) / f'(x(n−1)) from XCur, each with the distance to
// the previous approximation compared with e.

#include "solve/StepEngine.h"

// The parts of the choice of x(0) in their order; a fault names the part it ended.
enum class TTangentStartStage { EndA, EndB, Choice, Done };

// f and f'' at one end and their product, each as shown (rounded).
struct TTangentEnd {
    double X = 0;       // the end as stored, never rounded
    double F = 0;       // f there
    double F2 = 0;      // f'' there
    double Product = 0; // f·f'', formed from the values before they were rounded
};

// The numbers of the choice of x(0), as far as it got.
struct TTangentStart {
    TTangentEnd A, B;
    double X0 = 0; // the chosen x(0), rounded
    TTangentStartStage Stage = TTangentStartStage::EndA;
};

// Chooses x(0) into XCur for the function text `f` and its second derivative
// `f2` on `state`, writing to `view` the texts of the first tangent window's
// labels; `start` holds its numbers as far as it got. Raises the faults of the
// evaluation.
void TangentStart(TSolveState& state, const std::string& f, const std::string& f2,
                  const TEvaluate& evaluate, TStepView& view, TTangentStart& start);

// The parts of a tangent step in their order; a fault names the part it ended.
enum class TTangentStage { Formula, Values, Point, Distance, Done };

// The numbers of one tangent step, each as shown (rounded), as far as it got.
struct TTangentStep {
    int N = 0;
    double X = 0;     // x(n−1), XCur
    double F = 0;     // f(x(n−1))
    double DF = 0;    // f'(x(n−1))
    double XN = 0;    // the new approximation x(n)
    double XNRaw = 0; // x(n) before it was rounded
    double D = 0;     // |x(n) − x(n−1)|
    bool End = false; // x(n) is the root: the distance is within e; XCur keeps x(n−1)
    TTangentStage Stage = TTangentStage::Formula;
};

// Performs step StepNo + 1 of the tangent method for the function text `f` and
// its derivative `df` on `state`, writing to `view` the texts of the tangent
// steps window's labels; `step` holds its numbers as far as it got. Raises the
// faults of the evaluation.
void TangentStep(TSolveState& state, const std::string& f, const std::string& df,
                 const TEvaluate& evaluate, TStepView& view, TTangentStep& step);
