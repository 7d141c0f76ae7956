#include "graph/Sampler.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

namespace {

// Steps of the first, even sampling; each may be halved this many times more.
constexpr int BaseSteps = 64;
constexpr int MaxDepth = 7;
// A bend smaller than this share of the window's height is drawn as a line.
constexpr double BendShare = 1.0 / 800;

} // namespace

TFunctionSampler::TFunctionSampler(std::string text) : text_(std::move(text)) {}

std::optional<double> TFunctionSampler::At(double x) {
    if (refused_)
        return std::nullopt;
    ++evaluations_;
    try {
        const std::optional<double> value = Evaluate(table_, text_, x);
        // Whether a text can be reduced does not depend on x.
        refused_ = !value;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

TFunctionSampler::TSample TFunctionSampler::Sample(double x, TValueSpan window) {
    TSample sample;
    sample.X = x;
    sample.Y = At(x);
    sample.Drawn = sample.Y && *sample.Y >= window.Low && *sample.Y <= window.High;
    return sample;
}

QList<TCurvePiece> TFunctionSampler::Curve(double from, double to, TValueSpan window, int budget) {
    QList<TCurvePiece> pieces;
    if (!(to > from) || !(window.High > window.Low))
        return pieces;
    budgetLeft_ = budget - BaseSteps - 1;
    const double step = (to - from) / BaseSteps;
    const double tolerance = (window.High - window.Low) * BendShare;
    QList<TSample> samples;
    samples.reserve(4 * BaseSteps);
    TSample left = Sample(from, window);
    samples.push_back(left);
    for (int i = 1; i <= BaseSteps && !refused_; ++i) {
        const TSample right = Sample(i == BaseSteps ? to : from + i * step, window);
        Refine(left, right, 0, window, tolerance, samples);
        left = right;
    }
    if (refused_)
        return pieces;

    // A jump across more than half the window within one finest step is a
    // pole between the two points, not a part of the curve.
    const double jump = (window.High - window.Low) / 2;
    TCurvePiece piece;
    auto endPiece = [&] {
        if (piece.size() >= 2)
            pieces.push_back(piece);
        piece.clear();
    };
    for (const TSample& s : samples) {
        if (!s.Drawn) {
            endPiece();
            continue;
        }
        if (!piece.isEmpty() && std::fabs(piece.back().y() - *s.Y) > jump)
            endPiece();
        piece.push_back(QPointF(s.X, *s.Y));
    }
    endPiece();
    return pieces;
}

void TFunctionSampler::Refine(const TSample& left, const TSample& right, int depth,
                              TValueSpan window, double tolerance, QList<TSample>& out) {
    if (depth < MaxDepth && budgetLeft_ > 0) {
        --budgetLeft_;
        const TSample middle = Sample((left.X + right.X) / 2, window);
        bool finer = false;
        if (left.Drawn != right.Drawn)
            finer = true; // where a gap begins
        else if (left.Drawn)
            finer = !middle.Drawn || std::fabs(*middle.Y - (*left.Y + *right.Y) / 2) > tolerance;
        else
            finer = middle.Drawn; // something to draw inside a gap
        if (finer) {
            Refine(left, middle, depth + 1, window, tolerance, out);
            Refine(middle, right, depth + 1, window, tolerance, out);
            return;
        }
        // A straight piece, or one with nothing to draw: its ends tell all.
    }
    out.push_back(right);
}

std::optional<TValueSpan> TFunctionSampler::Span(double from, double to) {
    std::vector<double> values;
    values.reserve(BaseSteps + 1);
    for (int i = 0; i <= BaseSteps && !refused_; ++i)
        if (const std::optional<double> y = At(from + (to - from) * i / BaseSteps))
            values.push_back(*y);
    if (values.empty() || refused_)
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const TValueSpan all{values.front(), values.back()};
    const std::size_t cut = values.size() / 10;
    const TValueSpan bulk{values[cut], values[values.size() - 1 - cut]};
    const double width = bulk.High - bulk.Low;
    if (width <= 0 || all.High - all.Low <= 3 * width)
        return all;
    return TValueSpan{std::max(all.Low, bulk.Low - width / 4),
                      std::min(all.High, bulk.High + width / 4)};
}
