#pragma once
// What a method's graph draws, taken from what its window shows: each geometry
// reads the labels and the shared values after a step and never writes them.

#include "graph/GraphPicture.h"

#include <QColor>
#include <QString>

#include <optional>

class QLabel;

class TGeometry {
  public:
    virtual ~TGeometry() = default;

    // A new solution begins: the function text and the shared values as the
    // solve request has left them.
    virtual void Start() = 0;
    // A step is about to run.
    void StepStarted() { ++step_; }
    // The step has run through: what the window shows now.
    virtual void StepDone() = 0;
    virtual TGraphPicture Picture() const = 0;

    // The number of the step that ran last, as its window counts it.
    int StepNumber() const { return step_; }

  protected:
    void Restart() { step_ = 0; }

  private:
    int step_ = 0;
};

// The number a text shows, read as the program reads numbers; empty when it
// shows none.
std::optional<double> ShownNumber(const QString& text);

// The part of a label's text that `pattern` captures as its group `group`.
QString Captured(const QLabel* label, const QString& pattern, int group);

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

// Earlier approximations as grey numbered points.
TGraphMarks EarlierMarks();
// The newest approximation, in the method's colour.
TGraphMarks CurrentMark(QPointF at, int n);
// The root that the window shows at the end, labelled with its text.
TGraphMarks RootMark(QPointF at, const QString& text);
