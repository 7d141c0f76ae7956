#include "theory/StepNumbers.h"

#include <algorithm>
#include <cmath>

// x = p/q with p = a·f(b) − b·f(a) and q = f(b) − f(a), each rounded: p and q
// move x by up to h(1 + |x|)/|q|, f's rounding at the ends by up to
// h·|b − a|·(|f(a)| + |f(b)|)/q², and x's own rounding by h.
TApproximation Approximation(const TChordStep& step, int digits) {
    const double h = HalfUnit(digits);
    const double q = std::fabs(step.Q);
    TApproximation a;
    a.N = step.N;
    a.X = step.X;
    if (step.N >= 2)
        a.Step = step.D;
    a.A = step.A;
    a.B = step.B;
    a.Drift = q > h ? h + h * (1 + std::fabs(step.X)) / (q - h) +
                          h * std::fabs(step.B - step.A) * (std::fabs(step.FA) + std::fabs(step.FB) + 2 * h) /
                              ((q - h) * (q - h))
                    : h;
    a.Stopped = step.End;
    return a;
}

TApproximation Approximation(const TTangentStart& start, int) {
    TApproximation a;
    a.X = start.X0;
    a.A = start.A.X;
    a.B = start.B.X;
    return a;
}

// x − f/f' with f and f' rounded: the quotient moves by up to
// h(1 + |f|/|f'|)/|f'|, and x(n)'s own rounding by h.
TApproximation Approximation(const TTangentStep& step, int digits) {
    const double h = HalfUnit(digits);
    const double df = std::fabs(step.DF);
    TApproximation a;
    a.N = step.N;
    a.X = step.XN;
    a.Step = step.D;
    a.Drift = df > h ? h + h * (1 + (std::fabs(step.F) + h) / (df - h)) / (df - h) : h;
    a.Stopped = step.End;
    return a;
}

// The midpoint is rounded: its share is how far the shown c lies from (a + b)/2.
TApproximation Approximation(const TBisectionStep& step, int) {
    TApproximation a;
    a.N = step.N;
    a.X = step.C;
    a.A = step.A;
    a.B = step.B;
    a.Drift = static_cast<double>(
        std::fabs(static_cast<long double>(step.C) - (static_cast<long double>(step.A) + step.B) / 2));
    a.ZeroShown = !step.Narrow && (step.FA == 0 || step.FC == 0);
    a.Stopped = step.End;
    return a;
}

// g is evaluated at the shown x(n−1); only x(n)'s rounding moves it.
TApproximation Approximation(const TIterationStep& step, int digits) {
    TApproximation a;
    a.N = step.N;
    a.X = step.G;
    a.Step = step.D;
    a.Drift = HalfUnit(digits);
    a.Stopped = step.End;
    return a;
}
