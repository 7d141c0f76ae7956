#pragma once
// What a method's graph draws, taken from its window's steps: each geometry
// reads the numbers a step computed and the shared values after the step, and
// never writes them.

#include "graph/GraphPicture.h"
#include "sharedvalues/SharedValues.h"

#include <QColor>
#include <QList>
#include <QString>

class TGeometry {
  public:
    virtual ~TGeometry() = default;

    // A new solution begins: the function text and the shared values as the
    // solve request has left them.
    virtual void Start() = 0;
    // The step has run through: what the window shows now.
    virtual void StepDone() = 0;
    // The last step has been taken back.
    virtual void StepUndone() {}
    virtual TGraphPicture Picture() const = 0;

  protected:
    // Begins a solution of the function text `function` with the tolerance
    // that the solve request has set.
    void Restart(const QString& function);
    // A picture with the curve of the function text, named `name`, fitted to
    // [from; to] and to what is added to it.
    TGraphPicture Curve(const QString& name, double from, double to) const;

    QString function_;
    double eps_ = 0;
};

// What the graph shows after a step: the geometry's picture, with a note when
// the step ended in `fault` (empty when it ran through).
TGraphPicture StepPicture(const TGeometry& geometry, const QString& fault);

// The name of an approximation: "x(n)".
QString ApproximationName(int n);

// The drawing's colours.
namespace GraphColors {
const QColor Method(230, 120, 0);         // the chord, the tangent, the staircase
const QColor Earlier(120, 120, 120);      // earlier approximations, helper lines
const QColor Root(220, 0, 0);             // the root at the end
const QColor Ends(0, 128, 128);           // the ends of the interval
const QColor Kept(0, 170, 0, 45);         // the interval that the step keeps
const QColor Tolerance(150, 60, 200, 55); // x(n) ± e
} // namespace GraphColors

// The band of the tolerance around x.
TGraphBand ToleranceBand(double x, double eps, int n);

// An empty group for the earlier approximations: grey numbered points.
TGraphMarks EarlierMarks();
// The newest approximation, in the method's colour.
TGraphMarks CurrentMark(QPointF at, int n);

// Adds to the picture, over what it marks already, the earlier approximations,
// the newest one and, when the window shows the end, the root labelled with
// the window's text.
void AddApproximations(TGraphPicture& picture, const TGraphMarks& earlier, QPointF newest, int n,
                       bool end, const QString& root);

// A geometry that keeps the steps of its window's solution.
template <class Window, class Step> class TStepGeometry : public TGeometry {
  public:
    explicit TStepGeometry(const Window* window) : window_(window) {}

    // The shared values stand as before the step taken back: a step kept with
    // a higher number was that step's (a step that failed added none).
    void StepUndone() override {
        if (!steps_.isEmpty() && steps_.back().N > StepNo)
            steps_.removeLast();
    }

  protected:
    void Restart(const QString& function) {
        TGeometry::Restart(function);
        steps_.clear();
    }

    // The approximations of the steps before the last, grey and numbered,
    // each where `place` puts that step's.
    template <class Place> TGraphMarks EarlierSteps(Place place) const {
        TGraphMarks marks = EarlierMarks();
        for (qsizetype i = 0; i + 1 < steps_.size(); ++i)
            marks.Add(place(steps_[i]), ApproximationName(steps_[i].N));
        return marks;
    }

    const Window* window_;
    QList<Step> steps_;
};
