#pragma once
// The geometry of each method, taken from its window's steps one by one.

#include "graph/Geometry.h"

#include <QString>

#include <optional>

class TForm2;
class TMetodKas;
class TMetodKas2;
class TMetodDel;
class TMetodIter;

// A chord step: the ends and the values shown, the crossing x(n), the new
// interval; at the end, the root's text.
struct TChordGraphStep {
    int N;
    double A, B, FA, FB, X;
    bool End;
    double NewA, NewB;
    QString Root;
};

// The chord through (a, f(a)) and (b, f(b)), its crossing x(n) and the new
// interval, over the curve of f around the step's interval.
class TChordGraph : public TStepGeometry<TForm2, TChordGraphStep> {
  public:
    using TStepGeometry::TStepGeometry;
    void Start() override;
    void StepDone() override;
    TGraphPicture Picture() const override;

  private:
    double a_ = 0, b_ = 0;
};

// The curve on [a; b] with the sign of f·f'' at either end and the x(0) chosen.
class TTangentStartGraph : public TGeometry {
  public:
    explicit TTangentStartGraph(const TMetodKas* window) : window_(window) {}
    void Start() override;
    void StepDone() override;
    TGraphPicture Picture() const override;

  private:
    struct TEnd {
        double X = 0;
        std::optional<double> F;
        QString Sign; // "> 0" or "< 0"
    };
    const TMetodKas* window_;
    TEnd a_, b_;
    std::optional<double> start_;
};

// A tangent step: x(n-1) with f and f' there, and x(n).
struct TTangentGraphStep {
    int N;
    double X, F, DF, XN;
    bool End;
    QString Root;
};

// The tangent at x(n-1) and its crossing x(n), over the way from x(0).
class TTangentGraph : public TStepGeometry<TMetodKas2, TTangentGraphStep> {
  public:
    using TStepGeometry::TStepGeometry;
    void Start() override;
    void StepDone() override;
    TGraphPicture Picture() const override;

  private:
    double start_ = 0;
    double a_ = 0, b_ = 0;
};

// A bisection step: the ends, the midpoint, f at a and at the midpoint when
// the step got as far, and the new interval.
struct TBisectionGraphStep {
    int N;
    double A, B, C;
    std::optional<double> FA, FC;
    double NewA, NewB;
    bool End;
    QString Root;
};

// The interval [a; b], its midpoint with f there, and the half kept.
class TBisectionGraph : public TStepGeometry<TMetodDel, TBisectionGraphStep> {
  public:
    using TStepGeometry::TStepGeometry;
    void Start() override;
    void StepDone() override;
    TGraphPicture Picture() const override;

  private:
    double a_ = 0, b_ = 0;
};

// An iteration step: x(n-1) and x(n) = g(x(n-1)).
struct TIterationGraphStep {
    int N;
    double X, G;
    bool End;
    QString Root;
};

// The curve y = g(x), the line y = x and the staircase of all steps so far.
class TIterationGraph : public TStepGeometry<TMetodIter, TIterationGraphStep> {
  public:
    using TStepGeometry::TStepGeometry;
    void Start() override;
    void StepDone() override;
    TGraphPicture Picture() const override;

  private:
    double x0_ = 0;
};

class TMetodSek;
class TMetodKomb;

// A secant step: x(n−1) and x(n) with f there, and the crossing x(n+1).
struct TSecantGraphStep {
    int N;
    double X0, F0, X1, F1, X;
    bool End;
    QString Root;
};

// The secant through the last two points and its crossing x(n+1).
class TSecantGraph : public TStepGeometry<TMetodSek, TSecantGraphStep> {
  public:
    using TStepGeometry::TStepGeometry;
    void Start() override;
    void StepDone() override;
    TGraphPicture Picture() const override;

  private:
    double x0_ = 0, x1_ = 0;
};

// A combined step: the ends with f there, the tangent from one of them, the
// chord through both, and the new interval.
struct TCombinedGraphStep {
    int N;
    double A, FA, B, FB;
    bool TangentAtA;
    double DF;
    double NewA, NewB;
    bool End;
    double Root;
    QString RootText;
};

// The tangent and the chord closing in on the root from both sides.
class TCombinedGraph : public TStepGeometry<TMetodKomb, TCombinedGraphStep> {
  public:
    using TStepGeometry::TStepGeometry;
    void Start() override;
    void StepDone() override;
    TGraphPicture Picture() const override;

  private:
    double a_ = 0, b_ = 0;
};
