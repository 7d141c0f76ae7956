#pragma once
// What the theory of a solution starts from, read as the solve request read it:
// the page's fields (converted and rounded as the first step rounds them) and,
// for the tangent, the x(0) its first window chose; and each step's numbers.

#include "theory/Theory.h"

#include <QList>

#include <optional>

class TStepForm;

// The windows of a method, the one that begins a solution first.
QList<TStepForm*> TheoryWindows(TMethod method);

// The places of the page's tolerance text: values show them + 1.
int TheoryDigits(TMethod method);

// The input of the solution on the method's page; empty when a field does not
// convert (no solve then began).
std::optional<TTheoryInput> TheoryInput(TMethod method);

// The approximation the last step of `window` showed (x(0) for the tangent's
// first window).
TApproximation LastApproximation(const TStepForm* window, int digits);
