#pragma once
// A chart of values by step on a logarithmic axis, one line each: the true
// error and the bound of one solution beside its window, or the errors of
// every method in the comparison.

#include <QChartView>
#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

class QLineSeries;
class QLogValueAxis;
class QValueAxis;

class TStepChart : public QChartView {
  public:
    TStepChart(const QString& name, const QString& accessibleName, QWidget* parent = nullptr);

    // A line: its name in the legend, its points (n, value) and its colour
    // (none: the chart's next).
    struct TLine {
        QString Name;
        QList<QPointF> Points;
        QColor Colour;
    };

    // Shows `lines` in place of those before, over the steps first to last.
    // A value the logarithmic axis cannot take (0 among them) is left out.
    void Show(const QList<TLine>& lines, int first, int last);

    QList<QLineSeries*> Lines() const { return lines_; }
    QValueAxis* StepAxis() const { return steps_; }
    QLogValueAxis* ValueAxis() const { return values_; }

    // The chart drawn at `size`, `scale` times its pixels, as a picture for a page.
    QImage Picture(QSize size, qreal scale);

  private:
    QList<QLineSeries*> lines_;
    QValueAxis* steps_;
    QLogValueAxis* values_;
};
