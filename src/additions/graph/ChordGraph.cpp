/*
 * Records, for the chord window, each step that reached the distance test, and draws the latest
 * one. The picture shows the curve around the step's interval, the chord from (a, f(a)) to (b,
 * f(b)), the new interval, the tolerance band around the new approximation and the earlier
 * approximations. Before any step, only the curve over the start interval is drawn.
 */
#include "graph/MethodGraphs.h"
#include "mainwindow/MainWindow.h"
#include "stepwindows/ChordWindow.h"

#include <QCoreApplication>

#include <cmath>

void TChordGraph::Start() {
    Restart(Form1->Fields(TMethod::Chord).F->text());
    a_ = ValA;
    b_ = ValB;
}

// What the step computed, once it got as far as the new approximation.
void TChordGraph::StepDone() {
    const TChordStep& s = window_->LastStep();
    if (s.Stage < TChordStage::Distance)
        return;
    // ValA and ValB are read after the step has run, so they hold the interval the step leaves;
    // Picture shades it as the new segment.
    steps_.push_back({s.N, s.A, s.B, s.FA, s.FB, s.X, s.End, ValA, ValB, window_->Label26->text()});
}

TGraphPicture TChordGraph::Picture() const {
    if (steps_.isEmpty())
        return Curve(QStringLiteral("f(x)"), a_, b_);
    const TChordGraphStep& step = steps_.back();
    // A quarter of the width on each side: for [2; 6] the curve spans [1; 7].
    const double margin = std::fabs(step.B - step.A) / 4;
    TGraphPicture picture = Curve(QStringLiteral("f(x)"), std::min(step.A, step.B) - margin,
                                  std::max(step.A, step.B) + margin);
    // At the end no new segment is shaded; the root mark takes its place.
    if (!step.End)
        picture.Bands << TGraphBand{step.NewA, step.NewB,
                                    QCoreApplication::translate("Graph", "новый отрезок"),
                                    GraphColors::Kept};
    picture.Bands << ToleranceBand(step.X, eps_, step.N);
    picture.Paths << TGraphPath{{QPointF(step.A, step.FA), QPointF(step.B, step.FB)},
                                QCoreApplication::translate("Graph", "хорда"),
                                GraphColors::Method};

    TGraphMarks ends;
    ends.Color = GraphColors::Ends;
    ends.Add(QPointF(step.A, step.FA), QStringLiteral("a"));
    ends.Add(QPointF(step.B, step.FB), QStringLiteral("b"));
    picture.Marks << ends;
    AddApproximations(picture, EarlierSteps([](const TChordGraphStep& s) { return QPointF(s.X, 0); }),
                      QPointF(step.X, 0), step.N, step.End, step.Root);
    return picture;
}
