/*
 * Builds the bisection method's graph from what its window shows. Start passes the function text
 * from Form1's Edit15 to Restart and keeps the starting ends. After each step, StepDone reads the
 * ends, the midpoint and, when they are shown, the values of f back from the window's labels and
 * appends them. Picture draws the newest step: the curve around its interval, the ends, the kept
 * half, the tolerance band and the midpoints so far.
 */
#include "graph/MethodGraphs.h"
#include "main/MainWindow.h"
#include "methods/BisectionWindow.h"

#include <QLabel>

#include <cmath>

void TBisectionGraph::Start() {
    Restart(Form1->Edit15->text());
    a_ = ValA;
    b_ = ValB;
}

void TBisectionGraph::StepDone() {
    // Label4 shows both ends joined by "  +  "; a missing part gives an empty text, which
    // ShownNumber reads as no number.
    const QStringList ends = window_->Label4->text().split(QStringLiteral("  +  "));
    const std::optional<double> a = ShownNumber(ends.value(0));
    const std::optional<double> b = ShownNumber(ends.value(1));
    const std::optional<double> c = ShownNumber(window_->Label15->text());
    // A step whose numbers cannot be read is not recorded, so Picture keeps drawing the previous
    // step.
    if (!a || !b || !c)
        return;
    // The values of f stay empty here, and ValA and ValB after the step become the new ends.
    // Label25 being visible marks the end of the solution, and Label26 gives the root text.
    TBisectionGraphStep step{StepNumber(),
                        *a,
                        *b,
                        *c,
                        {},
                        {},
                        ValA,
                        ValB,
                        !window_->Label25->isHidden(),
                        window_->Label26->text()};
    // The rows of f, when the width test let the step go on to them.
    if (!window_->Label24->isHidden()) {
        // Captures the value between "f(...) = " and the "  < 0" or "  > 0" that ends the row.
        const QString row = QStringLiteral("^f\\(.+\\) = (.+)  [<>] 0$");
        step.FA = ShownNumber(Captured(window_->Label8, row, 1));
        step.FC = ShownNumber(Captured(window_->Label24, row, 1));
    }
    steps_.push_back(step);
}

TGraphPicture TBisectionGraph::Picture() const {
    // Before any step a placeholder stands at the starting ends, with the midpoint at a.
    const TBisectionGraphStep first{0, a_, b_, a_, {}, {}, a_, b_, false, QString()};
    const TBisectionGraphStep& step = steps_.isEmpty() ? first : steps_.back();
    // The curve extends 15% of the width beyond each end: a = 1, b = 3 gives the margin 0.3 and a
    // curve from 0.7 to 3.3.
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

    // The kept half is drawn only when f(c) was read and the step did not end the solution.
    if (step.FC && !step.End)
        picture.Bands << TGraphBand{step.NewA, step.NewB, QStringLiteral("оставленная половина"),
                                    GraphColors::Kept};
    picture.Bands << ToleranceBand(step.C, eps_, step.N);
    TGraphMarks values;
    values.Color = GraphColors::Method;
    if (step.FA)
        values.Add(QPointF(step.A, *step.FA));
    if (step.FC) {
        values.Add(QPointF(step.C, *step.FC));
        picture.Paths << TGraphPath{{QPointF(step.C, 0), QPointF(step.C, *step.FC)},
                                    QString(),
                                    GraphColors::Method,
                                    Qt::DashLine};
    }
    picture.Marks << values;
    AddApproximations(picture,
                      EarlierSteps([](const TBisectionGraphStep& s) { return QPointF(s.C, 0); }),
                      QPointF(step.C, 0), step.N, step.End, step.Root);
    return picture;
}
