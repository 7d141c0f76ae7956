/*
 * Builds the graphs of the two tangent-method windows from the numbers their labels show. Start
 * takes the function and the interval or starting point when a solution begins, StepDone parses
 * the labels after each step, and Picture turns what was stored into the curve, bands, lines,
 * paths and marks. Picture only reads state, so it may be called any number of times between
 * steps.
 */
#include "graph/MethodGraphs.h"
#include "main/MainWindow.h"
#include "methods/StepWindow.h"
#include "methods/TangentStartWindow.h"
#include "methods/TangentWindow.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

// start_ is cleared, so no x(0) mark shows until StepDone reads one.
void TTangentStartGraph::Start() {
    Restart(Form1->Edit7->text());
    a_ = {ValA, std::nullopt, QString()};
    b_ = {ValB, std::nullopt, QString()};
    start_.reset();
}

// "f(a) * f''(a) = f  *  f'' = product   > 0 ".
TTangentStartGraph::TEnd TTangentStartGraph::ReadEnd(double x, const QLabel* label) const {
    // Group 1 is the shown value of f and group 2 the sign test.
    const QString test =
        QStringLiteral(R"(^f\(.+\) \* f''\(.+\) = (.+)  \*  .+ = .+   ([<>] 0) $)");
    return {x, ShownNumber(Captured(label, test, 1)), Captured(label, test, 2)};
}

// The x of each end stays as Start set it; only f and the sign are read again.
void TTangentStartGraph::StepDone() {
    a_ = ReadEnd(a_.X, window_->Label3);
    b_ = ReadEnd(b_.X, window_->Label4);
    start_ = ShownNumber(Captured(window_->Label5, QStringLiteral("^x   = (.+)$"), 1));
}

TGraphPicture TTangentStartGraph::Picture() const {
    TGraphPicture picture = Curve(QStringLiteral("f(x)"), a_.X, b_.X);
    picture.Bands << TGraphBand{a_.X, b_.X, QStringLiteral("[a; b]"), GraphColors::Kept};
    TGraphMarks ends;
    ends.Color = GraphColors::Ends;
    // An end whose f could not be read gets no mark.
    for (const auto& [end, name] :
         {std::pair(a_, QStringLiteral("a")), std::pair(b_, QStringLiteral("b"))})
        if (end.F)
            ends.Add(QPointF(end.X, *end.F), name + ": f·f'' " + end.Sign);
    picture.Marks << ends;
    if (start_)
        picture.Marks << CurrentMark(QPointF(*start_, 0), 0);
    return picture;
}

void TTangentGraph::Start() {
    Restart(Form1->Edit7->text());
    start_ = XCur;
}

void TTangentGraph::StepDone() {
    const std::optional<double> x = ShownNumber(window_->Label13->text());
    const std::optional<double> f = ShownNumber(window_->Label8->text());
    const std::optional<double> df = ShownNumber(window_->Label10->text());
    const std::optional<double> xn = ShownNumber(window_->Label15->text());
    // A step with any unreadable number is not recorded, so the picture stays at the step before.
    if (!x || !f || !df || !xn)
        return;
    steps_.push_back(
        {StepNumber(), *x, *f, *df, *xn, !window_->Label25->isHidden(), window_->Label26->text()});
}

TGraphPicture TTangentGraph::Picture() const {
    TGraphPicture picture = Curve(QStringLiteral("f(x)"), start_, start_);
    if (steps_.isEmpty())
        return picture;
    // The x range covers every X and XN, padded by a quarter of their spread on each side; 1 to 2
    // gives 0.75 to 2.25.
    double low = steps_.front().X;
    double high = low;
    TGraphPath way{{}, QString(), GraphColors::Earlier, Qt::DashLine, 1};
    TGraphMarks earlier = EarlierMarks();
    for (const TTangentGraphStep& step : steps_) {
        low = std::min({low, step.X, step.XN});
        high = std::max({high, step.X, step.XN});
        // Each step adds a rise from the axis to the curve and then the run along the tangent down
        // to the axis at XN.
        way.Points << QPointF(step.X, 0) << QPointF(step.X, step.F) << QPointF(step.XN, 0);
        earlier.Add(QPointF(step.X, 0), ApproximationName(step.N - 1));
    }
    const TTangentGraphStep& step = steps_.back();
    picture.From = low - (high - low) / 4;
    picture.To = high + (high - low) / 4;
    picture.Bands << ToleranceBand(step.XN, eps_, step.N);
    // Slope DF and intercept F − DF·X put the tangent through (X, F).
    picture.Lines << TGraphLine{step.DF, step.F - step.DF * step.X, QStringLiteral("касательная"),
                                GraphColors::Method};
    picture.Paths << way;
    TGraphMarks touch;
    touch.Color = GraphColors::Method;
    touch.Add(QPointF(step.X, step.F));
    picture.Marks << touch;
    AddApproximations(picture, earlier, QPointF(step.XN, 0), step.N, step.End, step.Root);
    return picture;
}
