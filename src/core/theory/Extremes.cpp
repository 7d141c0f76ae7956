#include "theory/Extremes.h"

#include "faults/Faults.h"
#include "solve/StepEngine.h"
#include "textcheck/DerivativeCheck.h"
#include "texts/Words.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Samples over the interval: enough for the smooth functions of the exercises,
// few enough to stay within a millisecond or two.
constexpr int Samples = 256;
// Golden-section steps of a refinement: the bracket shrinks to 1e-9 of a sample's spacing.
constexpr int RefineSteps = 45;
// A least |h| this small a share of the largest is taken for a zero.
constexpr double TouchingZero = 1e-9;
const double Golden = (std::sqrt(5.0) - 1) / 2;

struct TSample {
    double X;
    double H;
};

// The x of |h|'s extreme between lo and hi by golden section; `largest` picks
// the maximum. Gives up, keeping what it has, where h has no value.
TSample Refine(const TFunctionOf& h, double lo, double hi, TSample best, bool largest) {
    const auto better = [largest](double u, double v) {
        return largest ? std::fabs(u) > std::fabs(v) : std::fabs(u) < std::fabs(v);
    };
    try {
        double x1 = hi - Golden * (hi - lo), x2 = lo + Golden * (hi - lo);
        double h1 = h(x1), h2 = h(x2);
        for (int i = 0; i < RefineSteps; ++i) {
            if (better(h1, h2)) {
                hi = x2;
                x2 = x1;
                h2 = h1;
                x1 = hi - Golden * (hi - lo);
                h1 = h(x1);
            } else {
                lo = x1;
                x1 = x2;
                h1 = h2;
                x2 = lo + Golden * (hi - lo);
                h2 = h(x2);
            }
        }
        for (const TSample s : {TSample{x1, h1}, TSample{x2, h2}})
            if (better(s.H, best.H))
                best = s;
    } catch (const std::exception&) {
    }
    return best;
}

} // namespace

TFunctionOf TextFunction(TEvaluatorTable& table, const std::string& text) {
    TEvaluate evaluate = PrivateEvaluation(table);
    return [evaluate, text](double x) { return evaluate(text, x); };
}

std::string FaultReason(const std::exception& fault) {
    if (dynamic_cast<const EZeroDivide*>(&fault))
        return Tr("Theory", "деление на нуль");
    if (dynamic_cast<const EInvalidOp*>(&fault))
        return Tr("Theory",
                  "недопустимая операция (корень или логарифм отрицательного числа, 0/0)");
    if (dynamic_cast<const EOverflow*>(&fault))
        return Tr("Theory", "переполнение");
    if (dynamic_cast<const ERefusedText*>(&fault))
        return Tr("Theory", "выражение не разбирается");
    if (dynamic_cast<const EConvertError*>(&fault))
        return Tr("Theory", "число в выражении не читается");
    return Tr("Theory", "ошибка вычисления");
}

std::string NotComputedAt(const std::string& name, double x, const std::exception& fault) {
    return Fill(Tr("Theory", "%1 не вычисляется при x = %2: %3"),
                {name, ShortNumberText(x), FaultReason(fault)});
}

TExtremes Extremes(const TFunctionOf& h, double lo, double hi, const std::string& name) {
    if (hi < lo)
        std::swap(lo, hi);
    TExtremes result;
    std::vector<TSample> samples;
    const int count = lo == hi ? 1 : Samples + 1;
    for (int i = 0; i < count; ++i) {
        const double x = i == Samples ? hi : lo + (hi - lo) * i / Samples;
        try {
            samples.push_back({x, h(x)});
        } catch (const std::exception& fault) {
            result.Why = NotComputedAt(name, x, fault);
            return result;
        }
    }
    std::size_t iMin = 0, iMax = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::fabs(samples[i].H) < std::fabs(samples[iMin].H))
            iMin = i;
        if (std::fabs(samples[i].H) > std::fabs(samples[iMax].H))
            iMax = i;
    }
    // The sign: the first sample that is 0 or differs from the first sample's.
    const int first = samples[0].H > 0 ? 1 : samples[0].H < 0 ? -1 : 0;
    for (std::size_t i = 0; i < samples.size() && !result.SignChangeAt; ++i) {
        const double v = samples[i].H;
        if (v == 0 || first == 0)
            result.SignChangeAt = samples[i].X;
        else if ((v > 0) != (first > 0))
            result.SignChangeAt =
                HalvedRoot(h, samples[i - 1].X, samples[i].X).value_or(samples[i].X);
    }
    result.Sign = result.SignChangeAt ? 0 : first;
    const auto around = [&samples](std::size_t i, bool upper) {
        return samples[upper ? std::min(i + 1, samples.size() - 1) : (i == 0 ? 0 : i - 1)].X;
    };
    TSample least = samples[iMin], most = samples[iMax];
    if (samples.size() > 1) {
        most = Refine(h, around(iMax, false), around(iMax, true), most, true);
        if (!result.SignChangeAt)
            least = Refine(h, around(iMin, false), around(iMin, true), least, false);
    }
    // A minimum at the level of rounding noise is a zero that touches the axis
    // between two samples of one sign.
    if (!result.SignChangeAt && std::fabs(least.H) <= TouchingZero * std::fabs(most.H)) {
        result.SignChangeAt = least.X;
        result.Sign = 0;
    }
    // Where: to the refinement's precision, so that a zero at 0 reads 0.
    const double grain = (hi - lo) * 1e-9;
    const auto snap = [grain](double x) { return grain > 0 ? std::round(x / grain) * grain : x; };
    if (result.SignChangeAt)
        result.SignChangeAt = snap(*result.SignChangeAt);
    least.X = snap(least.X);
    most.X = snap(most.X);
    result.MinAbs = result.SignChangeAt ? 0 : std::fabs(least.H);
    result.MinAt = result.SignChangeAt ? *result.SignChangeAt : least.X;
    result.MaxAbs = std::fabs(most.H);
    result.MaxAt = most.X;
    return result;
}

std::optional<double> HalvedRoot(const TFunctionOf& h, double lo, double hi) {
    try {
        double hlo = h(lo);
        const double hhi = h(hi);
        if (hlo == 0)
            return lo;
        if (hhi == 0)
            return hi;
        if ((hlo > 0) == (hhi > 0))
            return std::nullopt;
        // Each halving keeps the change of sign; it ends when no double lies
        // between the ends (at most some two thousand halvings).
        for (;;) {
            const double mid = lo + (hi - lo) / 2;
            if (mid == lo || mid == hi)
                return std::fabs(hlo) <= std::fabs(h(hi)) ? lo : hi;
            const double hmid = h(mid);
            if (hmid == 0)
                return mid;
            if ((hmid > 0) == (hlo > 0)) {
                lo = mid;
                hlo = hmid;
            } else {
                hi = mid;
            }
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<double> NearestRoot(const TFunctionOf& h, double lo, double hi, double near) {
    if (hi < lo)
        std::swap(lo, hi);
    std::optional<double> best;
    std::optional<TSample> before;
    for (int i = 0; i <= Samples; ++i) {
        const double x = i == Samples ? hi : lo + (hi - lo) * i / Samples;
        std::optional<TSample> here;
        try {
            here = TSample{x, h(x)};
        } catch (const std::exception&) {
        }
        if (before && here && (before->H == 0 || (before->H > 0) != (here->H > 0))) {
            const std::optional<double> root = HalvedRoot(h, before->X, here->X);
            if (root && (!best || std::fabs(*root - near) < std::fabs(*best - near)))
                best = root;
        }
        before = here;
    }
    if (before && before->H == 0 && (!best || std::fabs(hi - near) < std::fabs(*best - near)))
        best = hi;
    return best;
}
