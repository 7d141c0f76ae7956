/*
 * Records the iteration window's steps and draws them as a staircase between the curve y = g(x)
 * and the line y = x. Start reads the function text and takes x0 from ValA, StepDone appends each
 * finished step, and Picture rebuilds the whole picture from all steps recorded so far.
 */
#include "graph/MethodGraphs.h"
#include "mainwindow/MainWindow.h"
#include "stepwindows/IterationWindow.h"

#include <QCoreApplication>

#include <algorithm>

void TIterationGraph::Start() {
    Restart(Form1->Fields(TMethod::Iteration).F->text());
    x0_ = ValA;
}

// What the step computed, once it got as far as the new approximation.
void TIterationGraph::StepDone() {
    const TIterationStep& s = window_->LastStep();
    // Before this stage the step has no new approximation yet, so it is not recorded.
    if (s.Stage < TIterationStage::Distance)
        return;
    steps_.push_back({s.N, s.X, s.G, s.End, window_->Label26->text()});
}

TGraphPicture TIterationGraph::Picture() const {
    TGraphPicture picture = Curve(QStringLiteral("g(x)"), x0_, x0_);
    picture.Lines << TGraphLine{1, 0, QStringLiteral("y = x"), GraphColors::Earlier};
    if (steps_.isEmpty())
        return picture;
    double low = steps_.front().X;
    double high = low;
    TGraphPath stairs{{}, QCoreApplication::translate("Graph", "лестница"), GraphColors::Method};
    TGraphMarks earlier = EarlierMarks();
    for (const TIterationGraphStep& step : steps_) {
        low = std::min({low, step.X, step.G});
        high = std::max({high, step.X, step.G});
        // Three corners per step: (x, x) on the diagonal, (x, g) on the curve, then (g, g) back on
        // the diagonal.
        stairs.Points << QPointF(step.X, step.X) << QPointF(step.X, step.G)
                      << QPointF(step.G, step.G);
        earlier.Add(QPointF(step.X, step.X), ApproximationName(step.N - 1));
    }
    const TIterationGraphStep& step = steps_.back();
    // A quarter of the spread as margin on each side, e.g. low 1 and high 3 give From 0.5 and To
    // 3.5.
    picture.From = low - (high - low) / 4;
    picture.To = high + (high - low) / 4;
    picture.Bands << ToleranceBand(step.G, eps_, step.N);
    picture.Paths << stairs;
    AddApproximations(picture, earlier, QPointF(step.G, step.G), step.N, step.End, step.Root);
    return picture;
}
