#pragma once
// What a graph shows at one moment: the curve of a function text and the
// method's geometry, in the coordinates of the function.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

// A straight line across the whole view: y = Slope·x + Intercept.
struct TGraphLine {
    double Slope = 0;
    double Intercept = 0;
    QString Name;
    QColor Color;
};

// A broken line through given points.
struct TGraphPath {
    QList<QPointF> Points;
    QString Name;
    QColor Color;
    Qt::PenStyle Style = Qt::SolidLine;
    double Width = 1.5;
};

// A stripe from From to To over the whole height of the view. A thin one is
// left out while it is too narrow to see.
struct TGraphBand {
    double From = 0;
    double To = 0;
    QString Name;
    QColor Color;
    bool Thin = false;
};

// Points of one kind, each with its label ("" for none).
struct TGraphMarks {
    QList<QPointF> Points;
    QStringList Labels;
    QString Name;
    QColor Color;
    double Size = 8;

    void Add(QPointF point, const QString& label = QString()) {
        Points << point;
        Labels << label;
    }
};

struct TGraphPicture {
    // The function text whose curve is drawn; empty for none.
    QString Function;
    QString FunctionName;
    // The range of x that the view is fitted to, besides everything drawn.
    double From = 0;
    double To = 0;
    QList<TGraphBand> Bands;
    QList<TGraphLine> Lines;
    QList<TGraphPath> Paths;
    // Drawn in order, so the later ones lie on top and keep their labels.
    QList<TGraphMarks> Marks;
    // A short note shown on the graph.
    QString Note;
};
