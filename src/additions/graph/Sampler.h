#pragma once
// The curve of a function text over a range, for the graphs. It evaluates in a
// table of its own, so the program's table stays as the steps leave it, and it
// never shows a box: a point where the function cannot be computed is a gap.

#include "evaluator/Evaluator.h"

#include <QList>
#include <QPointF>

#include <optional>
#include <string>

// A run of points that the curve passes through without a gap.
using TCurvePiece = QList<QPointF>;

// The least and the greatest value to show.
struct TValueSpan {
    double Low = 0;
    double High = 0;
};

class TFunctionSampler {
  public:
    explicit TFunctionSampler(std::string text);

    const std::string& Text() const { return text_; }
    // The evaluator cannot reduce the text: there is no curve at all.
    bool Refused() const { return refused_; }
    // Evaluations made so far.
    int Evaluations() const { return evaluations_; }

    // f(x); empty where it cannot be computed (a floating-point fault) and for
    // a refused text.
    std::optional<double> At(double x);

    // The curve over [from; to], denser where it bends, at most about
    // `budget` evaluations. A point that cannot be computed or whose value lies
    // outside [low; high] breaks the curve; runs of fewer than two points are
    // left out. Where the curve crosses the window or dips into it between two
    // points outside, however narrowly, it is found and drawn to the window's
    // edge.
    QList<TCurvePiece> Curve(double from, double to, TValueSpan window, int budget = 3000);

    // The values to show for the curve over [from; to]: all of them, or, when a
    // few values near a pole would flatten the rest, the bulk of them. Empty
    // when no value can be computed.
    std::optional<TValueSpan> Span(double from, double to);

  private:
    struct TSample {
        double X = 0;
        std::optional<double> Y;
        bool Drawn = false; // computed and inside the window
    };

    TSample Sample(double x, TValueSpan window);
    // Adds the samples between `left` and `right` (exclusive) and `right`
    // itself, halving the step while the curve bends or a gap begins there,
    // and further while it runs from below the window to above it or back.
    void Refine(const TSample& left, const TSample& right, TValueSpan window, double tolerance,
                QList<TSample>& out);
    // Between `left` and `right`, around `middle`, whose value lies outside the
    // window on the same side as theirs and nearer to it: the point where the
    // curve comes nearest, once it reaches into the window or across it.
    std::optional<TSample> Dip(TSample left, TSample middle, TSample right, TValueSpan window);

    std::string text_;
    TEvaluatorTable table_;
    bool refused_ = false;
    int evaluations_ = 0;
    int budgetLeft_ = 0;
    // The finest step of the refinement, below a pixel, and the step below
    // which a crossing of the window is no longer looked for.
    double finest_ = 0;
    double narrowest_ = 0;
};
