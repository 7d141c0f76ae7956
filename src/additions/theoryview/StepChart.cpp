#include "theoryview/StepChart.h"

#include <QGraphicsLayout>
#include <QImage>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>

namespace {

// A logarithmic axis takes values above 0, and a finite range.
bool OnLogAxis(double value) {
    return value >= 1e-300 && value <= 1e300;
}

} // namespace

TStepChart::TStepChart(const QString& name, const QString& accessibleName, QWidget* parent)
    : QChartView(new QChart, parent) {
    setObjectName(name);
    setAccessibleName(accessibleName);
    chart()->setMargins(QMargins(2, 2, 2, 2));
    steps_ = new QValueAxis;
    steps_->setLabelFormat(QStringLiteral("%d"));
    steps_->setTitleText(QStringLiteral("n"));
    values_ = new QLogValueAxis;
    values_->setLabelFormat(QStringLiteral("%.0e"));
    chart()->addAxis(steps_, Qt::AlignBottom);
    chart()->addAxis(values_, Qt::AlignLeft);
    // Below this height Qt Charts elides the step numbers to "…".
    setMinimumHeight(210);
}

void TStepChart::Show(const QList<TLine>& lines, int first, int last) {
    // The series stay while their number does, so that a refresh keeps them.
    while (lines_.size() > lines.size()) {
        QLineSeries* series = lines_.takeLast();
        chart()->removeSeries(series);
        delete series;
    }
    while (lines_.size() < lines.size()) {
        auto* series = new QLineSeries;
        series->setPointsVisible(true);
        chart()->addSeries(series);
        series->attachAxis(steps_);
        series->attachAxis(values_);
        lines_ << series;
    }
    double low = 1, high = 1;
    bool any = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QList<QPointF> points;
        for (const QPointF& point : lines[i].Points)
            if (OnLogAxis(point.y())) {
                points << point;
                low = any ? std::min(low, point.y()) : point.y();
                high = any ? std::max(high, point.y()) : point.y();
                any = true;
            }
        lines_[i]->setName(lines[i].Name);
        if (lines[i].Colour.isValid())
            lines_[i]->setColor(lines[i].Colour);
        lines_[i]->replace(points);
    }
    last = std::max(first + 1, last);
    steps_->setRange(first, last);
    // One tick a step while they fit, whole numbers always.
    steps_->setTickCount(last - first <= 10 ? last - first + 1 : 11);
    if (last - first > 10)
        steps_->applyNiceNumbers();
    values_->setRange(low / 2, high * 2);
}

QImage TStepChart::Picture(QSize size, qreal scale) {
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    // The chart is laid out for the picture's size and then back for the view's.
    QChart* shown = chart();
    const QRectF kept = shown->geometry();
    shown->resize(size);
    shown->layout()->activate();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene()->render(&painter, QRectF(QPointF(), size), shown->sceneBoundingRect());
    painter.end();
    shown->setGeometry(kept);
    shown->layout()->activate();
    return image;
}
