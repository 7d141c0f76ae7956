/*
 * Records, for the combined window, each step that reached the width test, and draws the latest
 * one with both of its lines. These are the tangent at the end the step chose and the chord
 * between the two ends. The new interval is shaded, and the moved ends are marked on the axis with
 * the step number. No earlier approximations are kept in view; at the end the root is marked with
 * the window's text.
 */
#include "graph/MethodGraphs.h"
#include "mainwindow/MainWindow.h"
#include "stepwindows/CombinedWindow.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

void TCombinedGraph::Start() {
    Restart(Form1->Fields(TMethod::Combined).F->text());
    a_ = ValA;
    b_ = ValB;
}

// What the step computed, once it got as far as the new interval.
void TCombinedGraph::StepDone() {
    const TCombinedStep& s = window_->LastStep();
    if (s.Stage < TCombinedStage::Width)
        return;
    // Each end of the window carries x and f(x) together. TangentAtA and DF tell which end the
    // tangent touches and its slope.
    steps_.push_back({s.N, s.A.X, s.A.F, s.B.X, s.B.F, s.TangentAtA, s.DF, s.NewA, s.NewB, s.End,
                      s.Root, window_->Label26->text()});
}

TGraphPicture TCombinedGraph::Picture() const {
    // Before any step, the whole start interval is shaded as [a; b].
    if (steps_.isEmpty()) {
        TGraphPicture picture = Curve(QStringLiteral("f(x)"), a_, b_);
        picture.Bands << TGraphBand{a_, b_, QStringLiteral("[a; b]"), GraphColors::Kept};
        return picture;
    }
    const TCombinedGraphStep& step = steps_.back();
    const double margin = std::fabs(step.B - step.A) / 4;
    TGraphPicture picture = Curve(QStringLiteral("f(x)"), std::min(step.A, step.B) - margin,
                                  std::max(step.A, step.B) + margin);
    picture.Bands << TGraphBand{step.NewA, step.NewB,
                                QCoreApplication::translate("Graph", "новый отрезок"),
                                GraphColors::Kept};
    // The tangent y = DF·(t − x) + f becomes slope DF and intercept f − DF·x. For x = 2, f = 3 and
    // DF = 4 this gives y = 4t − 5.
    const double x = step.TangentAtA ? step.A : step.B;
    const double f = step.TangentAtA ? step.FA : step.FB;
    picture.Lines << TGraphLine{step.DF, f - step.DF * x,
                                QCoreApplication::translate("Graph", "касательная"),
                                GraphColors::Method};
    // The chord takes the grey of helper lines, so the tangent in the method's colour stands out.
    picture.Paths << TGraphPath{{QPointF(step.A, step.FA), QPointF(step.B, step.FB)},
                                QCoreApplication::translate("Graph", "хорда"),
                                GraphColors::Earlier};
    TGraphMarks ends;
    ends.Color = GraphColors::Ends;
    ends.Add(QPointF(step.A, step.FA), QStringLiteral("a"));
    ends.Add(QPointF(step.B, step.FB), QStringLiteral("b"));
    picture.Marks << ends;
    TGraphMarks moved;
    moved.Color = GraphColors::Method;
    moved.Size = 10;
    // Both new ends are labelled with the step number through StepText, in the larger
    // method-coloured marks.
    moved.Add(QPointF(step.NewA, 0), "a" + StepText(step.N));
    moved.Add(QPointF(step.NewB, 0), "b" + StepText(step.N));
    picture.Marks << moved;
    if (step.End) {
        TGraphMarks root;
        root.Color = GraphColors::Root;
        root.Size = 11;
        root.Add(QPointF(step.Root, 0), step.RootText);
        picture.Marks << root;
    }
    return picture;
}
