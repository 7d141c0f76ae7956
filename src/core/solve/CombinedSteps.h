#pragma once
// The combined method of chords and tangents: at each step the end where
// f·f'' > 0 moves along the tangent, x − f(x) / f'(x), and the other end to
// the chord's crossing through both ends, (a·f(b) − b·f(a)) / (f(b) − f(a));
// the root lies between them. The solution ends when |a − b| ≤ 2e, with the
// root (a + b) / 2.

#include "solve/StepEngine.h"

// The parts of a combined step in their order; a fault names the part it ended.
enum class TCombinedStage { Tests, Tangent, Chord, Width, Done };

// f and f'' at one end and their product, each as shown (rounded).
struct TCombinedEnd {
    double X = 0;       // the end
    double F = 0;       // f there
    double F2 = 0;      // f'' there
    double Product = 0; // f·f'', formed from the values before they were rounded
};

// The numbers of one combined step, each as shown (rounded), as far as it got.
struct TCombinedStep {
    int N = 0;
    TCombinedEnd A, B;
    bool TangentAtA = false; // f·f'' > 0 at a: the tangent from a, the chord moves b
    double DF = 0;           // f' at the tangent's end
    double TangentX = 0;     // where the tangent crosses the axis
    double TangentXRaw = 0;  // the same before it was rounded
    double P = 0, Q = 0;     // a·f(b) − b·f(a) and f(b) − f(a)
    double ChordX = 0;       // where the chord crosses the axis
    double ChordXRaw = 0;    // the same before it was rounded
    double NewA = 0, NewB = 0;
    double W = 0;         // |a − b| of the new interval
    double Root = 0;      // (a + b) / 2 at the end
    bool End = false;     // the width is within 2e
    TCombinedStage Stage = TCombinedStage::Tests;
};

// Performs step StepNo + 1 of the combined method for the function text `f`
// and its derivatives `df` and `f2` on `state`, writing to `view` the texts of
// the combined window's labels; `step` holds its numbers as far as it got.
// Raises the faults of the evaluation.
void CombinedStep(TSolveState& state, const std::string& f, const std::string& df,
                  const std::string& f2, const TEvaluate& evaluate, TStepView& view,
                  TCombinedStep& step);
