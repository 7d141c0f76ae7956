/*
 * Draws the tangent method in two graphs, the choice of x(0) and the steps. The start graph resets
 * both ends to a and b with no values. StepDone fills in each end once the choice's stage has
 * passed it, and x(0) once the choice is done. Its picture marks each computed end with the sign
 * of f·f''. The step graph records each step once it has reached the new approximation. Before any
 * step, it shows x(0) on the curve over [a; b]. After that, it narrows the range to the points
 * visited and adds the last tangent and the dashed path of all tangents.
 */
#include "graph/MethodGraphs.h"
#include "mainwindow/MainWindow.h"
#include "stepwindows/TangentStartWindow.h"
#include "stepwindows/TangentWindow.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

void TTangentStartGraph::Start() {
    Restart(Form1->Fields(TMethod::Tangent).F->text());
    a_ = {ValA, std::nullopt, QString()};
    b_ = {ValB, std::nullopt, QString()};
    start_.reset();
}

// What the choice computed at either end and the x(0) chosen, as far as it got.
void TTangentStartGraph::StepDone() {
    const TTangentStart& s = window_->Start();
    const auto tested = [](const TTangentEnd& end) {
        // A product of exactly zero is labelled "> 0".
        return TEnd{end.X, end.F, end.Product >= 0 ? QStringLiteral("> 0") : QStringLiteral("< 0")};
    };
    // The stages are ordered, so being past EndA means end a has been computed.
    if (s.Stage > TTangentStartStage::EndA)
        a_ = tested(s.A);
    if (s.Stage > TTangentStartStage::EndB)
        b_ = tested(s.B);
    if (s.Stage == TTangentStartStage::Done)
        start_ = s.X0;
}

TGraphPicture TTangentStartGraph::Picture() const {
    TGraphPicture picture = Curve(QStringLiteral("f(x)"), a_.X, b_.X);
    picture.Bands << TGraphBand{a_.X, b_.X, QStringLiteral("[a; b]"), GraphColors::Kept};
    TGraphMarks ends;
    ends.Color = GraphColors::Ends;
    // An end whose f is still empty, as Start leaves it, gets no mark.
    for (const auto& [end, name] :
         {std::pair(a_, QStringLiteral("a")), std::pair(b_, QStringLiteral("b"))})
        if (end.F)
            ends.Add(QPointF(end.X, *end.F), name + ": f·f'' " + end.Sign);
    picture.Marks << ends;
    // x(0) appears only once the choice has reached Done.
    if (start_)
        picture.Marks << CurrentMark(QPointF(*start_, 0), 0);
    return picture;
}

void TTangentGraph::Start() {
    Restart(Form1->Fields(TMethod::Tangent).F->text());
    start_ = XCur;
    a_ = ValA;
    b_ = ValB;
}

// What the step computed, once it got as far as the new approximation.
void TTangentGraph::StepDone() {
    const TTangentStep& s = window_->LastStep();
    if (s.Stage < TTangentStage::Distance)
        return;
    steps_.push_back({s.N, s.X, s.F, s.DF, s.XN, s.End, window_->Label26->text()});
}

TGraphPicture TTangentGraph::Picture() const {
    // Over [a; b] at first; once there are steps, From and To are replaced below.
    TGraphPicture picture = Curve(QStringLiteral("f(x)"), a_, b_);
    // Before the first step has run through, x(0) on the axis over [a; b].
    if (steps_.isEmpty()) {
        picture.Marks << CurrentMark(QPointF(start_, 0), 0);
        return picture;
    }
    double low = steps_.front().X;
    double high = low;
    TGraphPath way{{}, QString(), GraphColors::Earlier, Qt::DashLine, 1};
    TGraphMarks earlier = EarlierMarks();
    for (const TTangentGraphStep& step : steps_) {
        low = std::min({low, step.X, step.XN});
        high = std::max({high, step.X, step.XN});
        // For each step, up from (x, 0) to the curve, then along the tangent to the axis at the
        // next x.
        way.Points << QPointF(step.X, 0) << QPointF(step.X, step.F) << QPointF(step.XN, 0);
        earlier.Add(QPointF(step.X, 0), ApproximationName(step.N - 1));
    }
    const TTangentGraphStep& step = steps_.back();
    // A quarter of the spread of every x visited on each side: x from 1 to 2 gives [0.75; 2.25].
    picture.From = low - (high - low) / 4;
    picture.To = high + (high - low) / 4;
    picture.Bands << ToleranceBand(step.XN, eps_, step.N);
    // The line through (X, F) with slope DF: X = 2, F = 3, DF = 6 give an intercept of -9 and meet
    // the axis at 1.5.
    picture.Lines << TGraphLine{step.DF, step.F - step.DF * step.X,
                                QCoreApplication::translate("Graph", "касательная"),
                                GraphColors::Method};
    picture.Paths << way;
    TGraphMarks touch;
    touch.Color = GraphColors::Method;
    touch.Add(QPointF(step.X, step.F));
    picture.Marks << touch;
    AddApproximations(picture, earlier, QPointF(step.XN, 0), step.N, step.End, step.Root);
    return picture;
}
