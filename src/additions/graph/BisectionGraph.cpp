/*
 * Keeps, for the bisection window, each step that reached the width test, and draws the latest
 * one. Start takes the function text and the shared ends ValA and ValB. StepDone copies from the
 * window's last step only the values that step got as far as computing. Picture draws the curve
 * around the current interval, the interval on the axis, the kept half, the tolerance band and the
 * midpoints. While no step is kept, it draws the starting interval instead.
 */
#include "graph/MethodGraphs.h"
#include "mainwindow/MainWindow.h"
#include "stepwindows/BisectionWindow.h"

#include <QCoreApplication>

#include <cmath>

void TBisectionGraph::Start() {
    Restart(Form1->Fields(TMethod::Bisection).F->text());
    // a_ and b_ hold the starting interval, which Picture uses while no step is kept.
    a_ = ValA;
    b_ = ValB;
}

// What the step computed, once it got as far as the midpoint; f at a and at the
// midpoint when the width test let it go on to them.
void TBisectionGraph::StepDone() {
    const TBisectionStep& s = window_->LastStep();
    if (s.Stage < TBisectionStage::Width)
        return;
    std::optional<double> fa, fc;
    // The stage tells what was really computed. f(a) exists once Stage is past FunctionA, and f(c)
    // once it is past FunctionC, unless Narrow says the width test stopped the step first. A value
    // not reached stays empty, so Picture puts no mark there.
    if (!s.Narrow && s.Stage > TBisectionStage::FunctionA)
        fa = s.FA;
    if (!s.Narrow && s.Stage > TBisectionStage::FunctionC)
        fc = s.FC;
    steps_.push_back({s.N, s.A, s.B, s.C, fa, fc, s.NewA, s.NewB, s.End, window_->Label26->text()});
}

TGraphPicture TBisectionGraph::Picture() const {
    // Before any step, the start interval poses as a step with no values, so the same axis, end
    // and margin code serves both cases.
    const TBisectionGraphStep first{0, a_, b_, a_, {}, {}, a_, b_, false, QString()};
    const TBisectionGraphStep& step = steps_.isEmpty() ? first : steps_.back();
    // Fifteen per cent of the width on each side: for a = 1 and b = 3 the curve spans [0.7; 3.3].
    // min and max keep this right when a > b.
    const double margin = std::fabs(step.B - step.A) * 0.15;
    TGraphPicture picture = Curve(QStringLiteral("f(x)"), std::min(step.A, step.B) - margin,
                                  std::max(step.A, step.B) + margin);
    picture.Paths << TGraphPath{{QPointF(step.A, 0), QPointF(step.B, 0)},
                                QStringLiteral("[a; b]"),
                                GraphColors::Ends,
                                Qt::SolidLine,
                                4};
    TGraphMarks ends;
    ends.Color = GraphColors::Ends;
    ends.Add(QPointF(step.A, 0), QStringLiteral("a"));
    ends.Add(QPointF(step.B, 0), QStringLiteral("b"));
    picture.Marks << ends;
    if (steps_.isEmpty())
        return picture;

    // The kept half is shaded only when f(c) was computed and the solution goes on.
    if (step.FC && !step.End)
        picture.Bands << TGraphBand{step.NewA, step.NewB,
                                    QCoreApplication::translate("Graph", "оставленная половина"),
                                    GraphColors::Kept};
    picture.Bands << ToleranceBand(step.C, eps_, step.N);
    TGraphMarks values;
    values.Color = GraphColors::Method;
    if (step.FA)
        values.Add(QPointF(step.A, *step.FA));
    if (step.FC) {
        values.Add(QPointF(step.C, *step.FC));
        // A dashed vertical runs from the midpoint on the axis up to f(c).
        picture.Paths << TGraphPath{{QPointF(step.C, 0), QPointF(step.C, *step.FC)},
                                    QString(),
                                    GraphColors::Method,
                                    Qt::DashLine};
    }
    picture.Marks << values;
    // Earlier midpoints become grey marks on the axis, and the newest one takes the method's
    // colour. At the end, the newest is also marked as the root, with the window's text.
    AddApproximations(picture,
                      EarlierSteps([](const TBisectionGraphStep& s) { return QPointF(s.C, 0); }),
                      QPointF(step.C, 0), step.N, step.End, step.Root);
    return picture;
}
