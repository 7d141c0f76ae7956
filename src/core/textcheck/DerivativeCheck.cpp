#include "textcheck/DerivativeCheck.h"

#include "evaluator/Evaluator.h"
#include "faults/Faults.h"
#include "texts/NumberTexts.h"
#include "texts/Words.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <vector>

namespace {

// A typed value within this share of the larger of it and the estimate agrees.
// A wrong derivative is off by far more; the estimate's own error is far less.
constexpr long double RelativeTolerance = 1e-3L;

// The first steps: the error of the extrapolated difference falls with the
// fourth power of the step and its rounding noise grows with the first (f') or
// second (f'') power of its inverse; these balance the two for the smooth
// functions of the exercises. They are absolute, as the functions' features
// are (a period, a pole); only beyond |x| = 1000 do they grow with x, where the
// spacing of doubles around x would make up much of the step.
constexpr double FirstOrderStep = 1e-3;
constexpr double SecondOrderStep = 1e-2;
constexpr double AbsoluteUpTo = 1000;

// An estimate is trusted only when the estimate with steps this many times
// smaller agrees with it; near a pole or a fault, where the steps reach past
// it, the two disagree, and the steps shrink until they agree or give out.
constexpr double Shrink = 8;
constexpr int Levels = 7;
// Two estimates agree when they differ by at most this share of the larger,
// besides their noise: far less than the tolerance, so that an estimate
// trusted is near enough to call a typed value wrong.
constexpr long double AgreementMargin = 1e-4L;

// Rounding noise of the evaluated values, in units of the last place: the
// evaluator rounds every intermediate result, and a sum of large terms loses
// more than the last place of the result.
constexpr long double NoiseUlps = 1024;

// The value of `text` at x, or empty when it is refused or faults.
std::optional<double> ValueAt(TEvaluatorTable& table, const std::string& text, double x) {
    try {
        return Evaluate(table, text, x);
    } catch (const EFault&) {
        return std::nullopt;
    }
}

// The central difference of order 1 or 2 from f at x - h, x and x + h.
long double Difference(int order, long double below, long double at, long double above,
                       long double h) {
    return order == 1 ? (above - below) / (2 * h) : (above - 2 * at + below) / (h * h);
}

// The derivative of f at x estimated from differences with steps h and h/2,
// combined so that the error of order h^2 cancels, and what the estimate may be
// off by: the difference of the two (a bound of the error left) and the noise.
struct TEstimate {
    long double Value;
    long double Error;
    long double Noise;
};

// The estimates of f' and f'' from the same five values of f.
using TEstimates = std::array<TEstimate, 2>;

std::optional<TEstimates> EstimateWithStep(TEvaluatorTable& table, const std::string& f, double x,
                                           double h) {
    const double offsets[] = {-h, -h / 2, 0, h / 2, h};
    long double v[5];
    // Terms of the size of 1 or of x may cancel in f ("x-x*x/x", "(4-x)+x-4"):
    // their rounding stays in the values though the values are small.
    long double magnitude = std::max(1.0, std::abs(x));
    for (int i = 0; i < 5; ++i) {
        const std::optional<double> value = ValueAt(table, f, x + offsets[i]);
        if (!value)
            return std::nullopt;
        v[i] = *value;
        magnitude = std::max(magnitude, std::abs(v[i]));
    }
    // A rounded x moves f by about x * f'.
    magnitude += std::abs(x) * std::abs(Difference(1, v[1], v[2], v[3], h / 2.0L));
    TEstimates estimates;
    for (const int order : {1, 2}) {
        const long double coarse = Difference(order, v[0], v[2], v[4], h);
        const long double fine = Difference(order, v[1], v[2], v[3], h / 2.0L);
        const long double noise = NoiseUlps * DBL_EPSILON * magnitude / std::pow(h / 2.0L, order);
        const long double value = (4 * fine - coarse) / 3;
        if (!(std::abs(value) <= DBL_MAX))
            return std::nullopt;
        estimates[order - 1] = {value, std::abs(fine - coarse) + noise, noise};
    }
    return estimates;
}

bool Agree(const TEstimate& larger, const TEstimate& smaller) {
    return std::abs(larger.Value - smaller.Value) <=
           AgreementMargin * std::max(std::abs(larger.Value), std::abs(smaller.Value)) +
               larger.Noise + smaller.Noise;
}

// The first estimate, from the largest step down, that the next smaller step
// confirms; empty when none is confirmed, for a wrong alarm is worse than none.
// Both f' and f'' must be confirmed, whichever is checked: across a pole where
// f is even or odd about it, one of them may cancel to the same small value at
// every step, never both.
std::optional<TEstimate> Estimate(TEvaluatorTable& table, const std::string& f, int order,
                                  double x) {
    double h =
        (order == 1 ? FirstOrderStep : SecondOrderStep) * std::max(std::abs(x) / AbsoluteUpTo, 1.0);
    std::optional<TEstimates> larger = EstimateWithStep(table, f, x, h);
    for (int level = 1; level < Levels; ++level) {
        h /= Shrink;
        const std::optional<TEstimates> smaller = EstimateWithStep(table, f, x, h);
        if (larger && smaller && Agree((*larger)[0], (*smaller)[0]) &&
            Agree((*larger)[1], (*smaller)[1])) {
            const TEstimate& estimate = (*larger)[order - 1];
            return TEstimate{estimate.Value,
                             estimate.Error +
                                 std::abs(estimate.Value - (*smaller)[order - 1].Value),
                             estimate.Noise};
        }
        larger = smaller;
    }
    return std::nullopt;
}

} // namespace

std::string ShortNumberText(double value) {
    if (value == 0)
        return GeneralNumberText(0);
    const int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
    const long double scale = std::pow(10.0L, 4 - exponent);
    return GeneralNumberText(static_cast<double>(std::round(value * scale) / scale));
}

std::optional<TDerivativeMismatch> CheckDerivative(const std::string& f,
                                                   const std::string& derivative, int order,
                                                   double a, double b) {
    std::vector<double> points = {a};
    if (b != a)
        points.insert(points.end(), {a / 2 + b / 2, b});
    TEvaluatorTable table;
    std::optional<TDerivativeMismatch> worst;
    long double worstRatio = 1;
    for (const double x : points) {
        const std::optional<double> typed = ValueAt(table, derivative, x);
        const std::optional<TEstimate> estimate = Estimate(table, f, order, x);
        if (!typed || !estimate)
            continue;
        const long double allowed =
            RelativeTolerance * std::max<long double>(std::abs(*typed), std::abs(estimate->Value)) +
            estimate->Error + DBL_MIN;
        const long double ratio = std::abs(*typed - estimate->Value) / allowed;
        if (ratio <= worstRatio)
            continue;
        worstRatio = ratio;
        const double value = static_cast<double>(estimate->Value);
        worst = TDerivativeMismatch{x, *typed, value,
                                    Fill(Tr("Checks", "%1(%2) = %3, а по f(x) получается %4"),
                                         {"f" + std::string(order, '\''), GeneralNumberText(x),
                                          ShortNumberText(*typed), ShortNumberText(value)})};
    }
    return worst;
}
