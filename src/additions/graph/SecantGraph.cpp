/*
 * Draws the secant method for the graph. Start takes the function text from the main window and
 * the two starting points. StepDone records each step once it has reached the new approximation.
 * Picture draws only from those records: before any step, the curve over [x0; x1] with both starts
 * marked on the axis; after that, the curve around the last step's three points, the extended
 * secant and the earlier approximations.
 */
#include "graph/MethodGraphs.h"
#include "mainwindow/MainWindow.h"
#include "stepwindows/SecantWindow.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

void TSecantGraph::Start() {
    Restart(Form1->Fields(TMethod::Secant).F->text());
    x0_ = ValA;
    x1_ = ValB;
}

// What the step computed, once it got as far as the new approximation.
void TSecantGraph::StepDone() {
    const TSecantStep& s = window_->LastStep();
    // A step that stopped earlier has no new x yet, so it is not recorded.
    if (s.Stage < TSecantStage::Distance)
        return;
    steps_.push_back({s.N, s.X0, s.F0, s.X1, s.F1, s.X, s.End, window_->Label26->text()});
}

TGraphPicture TSecantGraph::Picture() const {
    if (steps_.isEmpty()) {
        TGraphPicture picture = Curve(QStringLiteral("f(x)"), x0_, x1_);
        TGraphMarks starts = EarlierMarks();
        starts.Add(QPointF(x0_, 0), ApproximationName(0));
        starts.Add(QPointF(x1_, 0), ApproximationName(1));
        picture.Marks << starts;
        return picture;
    }
    const TSecantGraphStep& step = steps_.back();
    const double low = std::min({step.X0, step.X1, step.X});
    const double high = std::max({step.X0, step.X1, step.X});
    // A quarter of the spread on each side: points 1, 2 and 3 give the curve over [0.5; 3.5].
    const double margin = (high - low) / 4;
    TGraphPicture picture = Curve(QStringLiteral("f(x)"), low - margin, high + margin);
    picture.Bands << ToleranceBand(step.X, eps_, step.N + 1);
    // The secant runs on past its two points to the axis.
    if (step.X1 != step.X0) {
        // With (1, -2) and (3, 2), the slope is 2 and the intercept is 2 - 2·3 = -4, so the line
        // meets the axis at 2.
        const double slope = (step.F1 - step.F0) / (step.X1 - step.X0);
        picture.Lines << TGraphLine{slope, step.F1 - slope * step.X1,
                                    QCoreApplication::translate("Graph", "секущая"),
                                    GraphColors::Method};
    }
    TGraphMarks points;
    points.Color = GraphColors::Ends;
    points.Add(QPointF(step.X0, step.F0), ApproximationName(step.N - 1));
    points.Add(QPointF(step.X1, step.F1), ApproximationName(step.N));
    picture.Marks << points;
    TGraphMarks earlier = EarlierMarks();
    // The last step's x is left out here because AddApproximations takes it as the current one.
    for (qsizetype i = 0; i + 1 < steps_.size(); ++i)
        earlier.Add(QPointF(steps_[i].X, 0), ApproximationName(steps_[i].N + 1));
    AddApproximations(picture, earlier, QPointF(step.X, 0), step.N + 1, step.End, step.Root);
    return picture;
}
