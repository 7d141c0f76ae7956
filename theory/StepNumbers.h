#pragma once
// Each method's step, as its numbers (solve/) tell it, read as an approximation
// for the theory: x(n), the distance the step showed, and how far its rounding
// can have put x(n) from the method's exact formula. `digits` is the
// solution's places: values show digits + 1.

#include "solve/BisectionSteps.h"
#include "solve/ChordSteps.h"
#include "solve/IterationSteps.h"
#include "solve/TangentSteps.h"
#include "theory/Theory.h"

TApproximation Approximation(const TChordStep& step, int digits);
// x(0), the tangent's chosen start.
TApproximation Approximation(const TTangentStart& start, int digits);
TApproximation Approximation(const TTangentStep& step, int digits);
TApproximation Approximation(const TBisectionStep& step, int digits);
TApproximation Approximation(const TIterationStep& step, int digits);
