#include "graph/Sampler.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

namespace {

// Steps of the first, even sampling; each may be halved this many times more
// while the curve bends.
constexpr int BaseSteps = 64;
constexpr int MaxDepth = 7;
// A bend smaller than this share of the window's height is drawn as a line.
constexpr double BendShare = 1.0 / 800;
// A crossing of the window is looked for down to this share of the range, or
// of the numbers' size, where a double tells no more points apart.
constexpr double SearchShare = 1e-12;
constexpr double SearchRelative = 1e-15;
// The golden section: the share of a bracket where the next point goes.
constexpr double Golden = 0.381966;

bool Outside(const std::optional<double>& y, TValueSpan window) {
    return y && (*y < window.Low || *y > window.High);
}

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
    finest_ = step / (1 << MaxDepth);
    narrowest_ = std::max((to - from) * SearchShare,
                          std::max(std::fabs(from), std::fabs(to)) * SearchRelative);
    const double tolerance = (window.High - window.Low) * BendShare;
    QList<TSample> samples;
    samples.reserve(4 * BaseSteps);
    TSample left = Sample(from, window);
    samples.push_back(left);
    for (int i = 1; i <= BaseSteps && !refused_; ++i) {
        const TSample right = Sample(i == BaseSteps ? to : from + i * step, window);
        Refine(left, right, window, tolerance, samples);
        left = right;
    }
    if (refused_)
        return pieces;

    // Where the values outside the window come nearest to it, the curve may
    // reach into it between two points: a parabola's narrow tip, far out.
    QList<TSample> found;
    for (qsizetype i = 1; i + 1 < samples.size(); ++i) {
        const TSample& a = samples[i - 1];
        const TSample& m = samples[i];
        const TSample& b = samples[i + 1];
        if (!Outside(a.Y, window) || !Outside(m.Y, window) || !Outside(b.Y, window))
            continue;
        const bool above = *m.Y > window.High;
        if ((*a.Y > window.High) != above || (*b.Y > window.High) != above ||
            (above ? (*m.Y > *a.Y || *m.Y > *b.Y) : (*m.Y < *a.Y || *m.Y < *b.Y)))
            continue;
        if (const std::optional<TSample> dip = Dip(a, m, b, window)) {
            const bool before = dip->X < m.X;
            Refine(before ? a : m, *dip, window, tolerance, found);
            Refine(*dip, before ? m : b, window, tolerance, found);
        }
    }
    if (!found.isEmpty()) {
        samples << found;
        std::sort(samples.begin(), samples.end(),
                  [](const TSample& p, const TSample& q) { return p.X < q.X; });
        samples.erase(std::unique(samples.begin(), samples.end(),
                                  [](const TSample& p, const TSample& q) { return p.X == q.X; }),
                      samples.end());
    }

    // A jump across more than half the window within one finest step is a
    // pole between the two points, not a part of the curve.
    const double jump = (window.High - window.Low) / 2;
    // Where the curve leaves the window within less than a finest step, it is
    // drawn on to the window's edge, along the line between the two points.
    auto edge = [&](const TSample& inside, const TSample& outside) -> std::optional<QPointF> {
        if (!outside.Y || std::fabs(outside.X - inside.X) > finest_ * 1.5)
            return std::nullopt;
        const double y = *outside.Y > window.High ? window.High : window.Low;
        const double share = (y - *inside.Y) / (*outside.Y - *inside.Y);
        return QPointF(inside.X + share * (outside.X - inside.X), y);
    };
    TCurvePiece piece;
    auto endPiece = [&] {
        if (piece.size() >= 2)
            pieces.push_back(piece);
        piece.clear();
    };
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const TSample& s = samples[i];
        if (!s.Drawn) {
            if (!piece.isEmpty())
                if (const std::optional<QPointF> end = edge(samples[i - 1], s))
                    piece.push_back(*end);
            endPiece();
            continue;
        }
        if (!piece.isEmpty() && std::fabs(piece.back().y() - *s.Y) > jump)
            endPiece();
        if (piece.isEmpty() && i > 0)
            if (const std::optional<QPointF> start = edge(s, samples[i - 1]))
                piece.push_back(*start);
        piece.push_back(QPointF(s.X, *s.Y));
    }
    endPiece();
    return pieces;
}

void TFunctionSampler::Refine(const TSample& left, const TSample& right, TValueSpan window,
                              double tolerance, QList<TSample>& out) {
    const double gap = right.X - left.X;
    // From below the window to above it, or back: a continuous curve runs
    // through it in between, however steeply.
    const bool crossing = Outside(left.Y, window) && Outside(right.Y, window) &&
                          (*left.Y < window.Low) != (*right.Y < window.Low);
    if (budgetLeft_ > 0 && (gap > finest_ || (crossing && gap > narrowest_))) {
        --budgetLeft_;
        const TSample middle = Sample(left.X + gap / 2, window);
        bool finer = crossing;
        if (!finer && gap > finest_) {
            if (left.Drawn != right.Drawn)
                finer = true; // where a gap begins
            else if (left.Drawn)
                finer =
                    !middle.Drawn || std::fabs(*middle.Y - (*left.Y + *right.Y) / 2) > tolerance;
            else
                finer = middle.Drawn; // something to draw inside a gap
        }
        if (finer) {
            Refine(left, middle, window, tolerance, out);
            Refine(middle, right, window, tolerance, out);
            return;
        }
        // A straight piece, or one with nothing to draw: its ends tell all.
    }
    out.push_back(right);
}

std::optional<TFunctionSampler::TSample> TFunctionSampler::Dip(TSample left, TSample middle,
                                                               TSample right, TValueSpan window) {
    const bool above = *middle.Y > window.High;
    while (budgetLeft_ > 0 && right.X - left.X > narrowest_) {
        --budgetLeft_;
        const bool before = middle.X - left.X > right.X - middle.X;
        const TSample s = Sample(before ? middle.X - Golden * (middle.X - left.X)
                                        : middle.X + Golden * (right.X - middle.X),
                                 window);
        if (!s.Y)
            return std::nullopt;
        if (s.Drawn || (*s.Y > window.High) != above)
            return s;
        const bool nearer = above ? *s.Y < *middle.Y : *s.Y > *middle.Y;
        if (nearer) {
            (before ? right : left) = middle;
            middle = s;
        } else {
            (before ? left : right) = s;
        }
    }
    return std::nullopt;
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
