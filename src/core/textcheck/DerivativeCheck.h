#pragma once
// A check of the derivatives typed on the tangent page against the function:
// central differences of f at a, (a + b)/2 and b, trusted only where a smaller
// step confirms them. Evaluations run in a table of the check's own.

#include <optional>
#include <string>

struct TDerivativeMismatch {
    double X;            // the point where the typed derivative is furthest off
    double Typed;        // the typed derivative there
    double Estimate;     // what the differences of f give there
    std::string Message; // "f'(1,5) = -1,4649, а по f(x) получается -2,7105"
};

// Compares `derivative`, typed as the first (order 1) or second (order 2)
// derivative of `f`, with central differences of f at a, (a + b)/2 and b.
// The steps shrink until they no longer reach past a pole or a fault of f;
// points where that never happens, or where f or the derivative is refused or
// faults, are left out. Empty when the typed derivative agrees at every point
// compared.
std::optional<TDerivativeMismatch>
CheckDerivative(const std::string& f, const std::string& derivative, int order, double a, double b);

// `value` rounded to five significant digits, in the general number text.
std::string ShortNumberText(double value);
