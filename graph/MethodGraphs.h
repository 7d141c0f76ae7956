#pragma once
// The geometry of each method, taken from its window step by step.

#include "graph/Geometry.h"

#include <QList>
#include <QString>

class TForm2;
class TMetodKas;
class TMetodKas2;
class TMetodDel;
class TMetodIter;

// The chord through (a, f(a)) and (b, f(b)), its crossing x(n) and the new
// interval, over the curve of f around the step's interval.
class TChordGraph : public TGeometry {
  public:
    explicit TChordGraph(const TForm2* window) : window_(window) {}
    void Start() override;
    void StepDone() override;
    TGraphPicture Picture() const override;

  private:
    struct TStep {
        int N;
        double A, B, FA, FB, X;
        bool End;
        double NewA, NewB;
        QString Root;
    };
    const TForm2* window_;
    QString function_;
    double a_ = 0, b_ = 0, eps_ = 0;
    QList<TStep> steps_;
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
    TEnd ReadEnd(double x, const QLabel* label) const;

    const TMetodKas* window_;
    QString function_;
    TEnd a_, b_;
    std::optional<double> start_;
};

// The tangent at x(n-1) and its crossing x(n), over the way from x(0).
class TTangentGraph : public TGeometry {
  public:
    explicit TTangentGraph(const TMetodKas2* window) : window_(window) {}
    void Start() override;
    void StepDone() override;
    TGraphPicture Picture() const override;

  private:
    struct TStep {
        int N;
        double X, F, DF, XN;
        bool End;
        QString Root;
    };
    const TMetodKas2* window_;
    QString function_;
    double start_ = 0, eps_ = 0;
    QList<TStep> steps_;
};

// The interval [a; b], its midpoint with f there, and the half kept.
class TBisectionGraph : public TGeometry {
  public:
    explicit TBisectionGraph(const TMetodDel* window) : window_(window) {}
    void Start() override;
    void StepDone() override;
    TGraphPicture Picture() const override;

  private:
    struct TStep {
        int N;
        double A, B, C;
        std::optional<double> FA, FC; // when the step got as far as f
        double NewA, NewB;
        bool End;
        QString Root;
    };
    const TMetodDel* window_;
    QString function_;
    double a_ = 0, b_ = 0, eps_ = 0;
    QList<TStep> steps_;
};

// The curve y = g(x), the line y = x and the staircase of all steps so far.
class TIterationGraph : public TGeometry {
  public:
    explicit TIterationGraph(const TMetodIter* window) : window_(window) {}
    void Start() override;
    void StepDone() override;
    TGraphPicture Picture() const override;

  private:
    struct TStep {
        int N;
        double X, G;
        bool End;
        QString Root;
    };
    const TMetodIter* window_;
    QString function_;
    double x0_ = 0, eps_ = 0;
    QList<TStep> steps_;
};
