#pragma once
// Each method's step, as its numbers (solve/) tell it, read as an approximation
// for the theory: x(n), the distance the step showed, and how far its rounding
// can have put x(n) from the method's exact formula. `digits` is the
// solution's places: values show digits + 1.

#include "solve/BisectionSteps.h"
#include "solve/ChordSteps.h"
#include "solve/CombinedSteps.h"
#include "solve/IterationSteps.h"
#include "solve/SecantSteps.h"
#include "solve/TangentSteps.h"
#include "theory/Theory.h"

TApproximation Approximation(const TChordStep& step, int digits);
// x(0), the tangent's chosen start.
TApproximation Approximation(const TTangentStart& start, int digits);
TApproximation Approximation(const TTangentStep& step, int digits);
TApproximation Approximation(const TBisectionStep& step, int digits);
TApproximation Approximation(const TIterationStep& step, int digits);
// x(n + 1), the approximation secant step n computes, numbered as it shows it.
TApproximation Approximation(const TSecantStep& step, int digits);
// The midpoint of the new [a; b], the root at the end; the bracket in A and B.
TApproximation Approximation(const TCombinedStep& step, int digits);
