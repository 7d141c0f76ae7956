/*
 * Builds the chord method's graph from its window. Start passes Edit3's text to Restart and keeps
 * the ends. StepDone reads the ends, their values of f and the new approximation from the labels
 * and appends them. Picture draws the newest step: the curve, the chord between the ends, the new
 * interval, the tolerance band and the approximations so far.
 */
#include "graph/MethodGraphs.h"
#include "main/MainWindow.h"
#include "methods/StepWindow.h"
#include "methods/ChordWindow.h"

#include <QLabel>

#include <cmath>

void TChordGraph::Start() {
    Restart(Form1->Edit3->text());
    a_ = ValA;
    b_ = ValB;
}

// Row 1 shows the ends as "f(b)  -  f(a)", row 2 the values as "f(b) — f(a)".
void TChordGraph::StepDone() {
    const QString ends = QStringLiteral(R"(^f\((.+)\)  -  f\((.+)\)$)");
    const QStringList values = window_->Label10->text().split(DashMinus);
    // Group 2 holds a and group 1 holds b, because the row shows f(b) first.
    const std::optional<double> a = ShownNumber(Captured(window_->Label5, ends, 2));
    const std::optional<double> b = ShownNumber(Captured(window_->Label5, ends, 1));
    // Split on DashMinus, part 0 is f(b) and part 1 is f(a).
    const std::optional<double> fa = ShownNumber(values.value(1));
    const std::optional<double> fb = ShownNumber(values.value(0));
    const std::optional<double> x = ShownNumber(window_->Label15->text());
    if (!a || !b || !fa || !fb || !x)
        return;
    steps_.push_back({StepNumber(), *a, *b, *fa, *fb, *x, !window_->Label25->isHidden(), ValA, ValB,
                      window_->Label26->text()});
}

TGraphPicture TChordGraph::Picture() const {
    if (steps_.isEmpty())
        return Curve(QStringLiteral("f(x)"), a_, b_);
    const TChordStep& step = steps_.back();
    // A quarter of the width is added on each side: a = 0, b = 2 gives a curve from -0.5 to 2.5.
    const double margin = std::fabs(step.B - step.A) / 4;
    TGraphPicture picture = Curve(QStringLiteral("f(x)"), std::min(step.A, step.B) - margin,
                                  std::max(step.A, step.B) + margin);
    if (!step.End)
        picture.Bands << TGraphBand{step.NewA, step.NewB, QStringLiteral("новый отрезок"),
                                    GraphColors::Kept};
    picture.Bands << ToleranceBand(step.X, eps_, step.N);
    picture.Paths << TGraphPath{{QPointF(step.A, step.FA), QPointF(step.B, step.FB)},
                                QStringLiteral("хорда"),
                                GraphColors::Method};

    TGraphMarks ends;
    ends.Color = GraphColors::Ends;
    ends.Add(QPointF(step.A, step.FA), QStringLiteral("a"));
    ends.Add(QPointF(step.B, step.FB), QStringLiteral("b"));
    picture.Marks << ends;
    AddApproximations(picture, EarlierSteps([](const TChordStep& s) { return QPointF(s.X, 0); }),
                      QPointF(step.X, 0), step.N, step.End, step.Root);
    return picture;
}
