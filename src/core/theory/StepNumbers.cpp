#include "theory/StepNumbers.h"

#include <algorithm>
#include <cmath>

namespace {

// x = p/q with p = a·f(b) − b·f(a) and q = f(b) − f(a), each rounded: p and q
// move x by up to h(1 + |x|)/|q|, f's rounding at the ends by up to
// h·|b − a|·(|f(a)| + |f(b)|)/q², and x's own rounding by h.
double ChordDrift(double h, double x, double q, double a, double b, double fa, double fb) {
    q = std::fabs(q);
    return q > h ? h + h * (1 + std::fabs(x)) / (q - h) +
                       h * std::fabs(b - a) * (std::fabs(fa) + std::fabs(fb) + 2 * h) / ((q - h) * (q - h))
                 : h;
}

// x − f/f' with f and f' rounded: the quotient moves by up to
// h(1 + |f|/|f'|)/|f'|, and x's own rounding by h.
double TangentDrift(double h, double f, double df) {
    df = std::fabs(df);
    return df > h ? h + h * (1 + (std::fabs(f) + h) / (df - h)) / (df - h) : h;
}

} // namespace

TApproximation Approximation(const TChordStep& step, int digits) {
    TApproximation a;
    a.N = step.N;
    a.X = step.X;
    if (step.N >= 2)
        a.Step = step.D;
    a.A = step.A;
    a.B = step.B;
    a.Drift = ChordDrift(HalfUnit(digits), step.X, step.Q, step.A, step.B, step.FA, step.FB);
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

TApproximation Approximation(const TTangentStep& step, int digits) {
    TApproximation a;
    a.N = step.N;
    a.X = step.XN;
    a.Step = step.D;
    a.Drift = TangentDrift(HalfUnit(digits), step.F, step.DF);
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

// The secant's bound takes f at the shown x(n + 1): its rounding enters no bound.
TApproximation Approximation(const TSecantStep& step, int) {
    TApproximation a;
    a.N = step.N + 1;
    a.X = step.X;
    a.Step = step.D;
    a.A = step.X0;
    a.B = step.X1;
    a.Stopped = step.End;
    return a;
}

// The new ends come from the rounded values at the old ones: each can lie from
// the exact tangent or chord point by that formula's drift, and the root shown
// at the end from the exact midpoint by its own rounding.
TApproximation Approximation(const TCombinedStep& step, int digits) {
    const double h = HalfUnit(digits);
    const TCombinedEnd& from = step.TangentAtA ? step.A : step.B;
    const long double mid = (static_cast<long double>(step.NewA) + step.NewB) / 2;
    TApproximation a;
    a.N = step.N;
    a.X = step.End ? step.Root : static_cast<double>(mid);
    a.A = step.NewA;
    a.B = step.NewB;
    a.Drift = std::max(TangentDrift(h, from.F, step.DF),
                       ChordDrift(h, step.ChordX, step.Q, step.A.X, step.B.X, step.A.F, step.B.F)) +
              static_cast<double>(std::fabs(a.X - mid));
    a.Stopped = step.End;
    return a;
}
