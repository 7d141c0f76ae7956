#include "graph/GraphView.h"

#include "files/SaveFiles.h"
#include "platform/Language.h"
#include "texts/NumberTexts.h"

#include <QAction>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Nothing beyond this is drawn: the plane shown stays far from the limits of
// a double, and so does every coordinate computed from it.
constexpr double Reach = 1e15;
// Share of the view added around everything drawn.
constexpr double MarginX = 0.04;
constexpr double MarginY = 0.08;
// Pixels between ticks, at least.
constexpr double TickSpacingX = 70;
constexpr double TickSpacingY = 32;
constexpr int MaxTicks = 50;
// Pixels below which a thin band is left out.
constexpr double ThinBand = 4;
constexpr int MaxPieces = 200;
// Zoom per notch of the wheel.
constexpr double WheelZoom = 0.8;
// Times the view follows the plot area to hold the wheel's point, per notch.
constexpr int MaxHolds = 3;

const QColor CurveColor(30, 90, 200);
const QColor AxisColor(90, 90, 90);

QFont SmallFont(const QFont& base) {
    QFont font = base;
    font.setPixelSize(11);
    return font;
}

// The narrowest view: its ticks, written with 15 digits, stay apart, and a
// double tells its pixels apart. The chart leaves the labels of an axis
// narrower than 1E-12 as they were.
constexpr double NarrowestShare = 1e-9;
constexpr double Narrowest = 1e-11;
// Nor is the view narrowed beyond this share of the view fitted to the picture:
// further in, the numbers it was fitted to no longer tell where the mouse is.
constexpr double DeepestZoom = 1e-12;
// Room around a tick's label, in pixels: its own margins and the gap to the next.
constexpr double LabelRoom = 16;

double MinWidth(double low, double high, double fitted) {
    return std::max({std::max(std::fabs(low), std::fabs(high)) * NarrowestShare, Narrowest,
                     fitted * DeepestZoom});
}

// Keeps a range within the plane that is drawn and no narrower than the
// narrowest view, widened around its middle.
void Limit(double& low, double& high, double fitted) {
    low = std::clamp(low, -Reach, Reach);
    high = std::clamp(high, -Reach, Reach);
    const double least = MinWidth(low, high, fitted);
    if (high - low >= least)
        return;
    const double middle = low / 2 + high / 2;
    low = middle - least / 2;
    high = middle + least / 2;
}

// The range [low; high] zoomed by `factor` around `at`, which stays `share` of
// the way across it. Zooming in stops at the narrowest view, zooming out at
// the plane drawn.
std::pair<double, double> Zoomed(double low, double high, double at, double share, double factor,
                                 double fitted) {
    const double width = high - low;
    double wanted = std::min(width * factor, 2 * Reach);
    // The narrowest view for any range about `at` that is not wider than this.
    const double least = MinWidth(at - width, at + width, fitted);
    if (wanted < least)
        wanted = std::min(width, least);
    const double left = std::clamp(at - share * wanted, -Reach, Reach - wanted);
    return {left, left + wanted};
}

// Ticks at round multiples of 1, 2 or 5 times a power of ten, written as the
// program writes numbers: the most that keep their labels whole, apart and
// different, leaving out a label that would stick out of the chart.
// `plot` is the plot area in the chart, `chart` the chart's size.
void SetTicks(QCategoryAxis* axis, Qt::Orientation orientation, const QRectF& plot,
              const QSizeF& chart) {
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    const double low = axis->min();
    const double high = axis->max();
    const bool across = orientation == Qt::Horizontal;
    const double pixels = across ? plot.width() : plot.height();
    if (!(high > low) || !(pixels > 0))
        return;
    const QFontMetricsF metrics(axis->labelsFont());
    // Where a value lies along the axis, in the chart, and how far the chart
    // reaches on either side.
    auto place = [&](double value) {
        const double share = (value - low) / (high - low);
        return across ? plot.left() + share * plot.width() : plot.bottom() - share * plot.height();
    };
    const double end = across ? chart.width() : chart.height();
    const double rough =
        (high - low) / std::max(2.0, pixels / (across ? TickSpacingX : TickSpacingY));
    double power = std::pow(10.0, std::floor(std::log10(rough)));
    QList<std::pair<double, QString>> ticks;
    for (int k = 0; power <= (high - low) * 10; ++k) {
        const double step = power * std::array{1.0, 2.0, 5.0}[k % 3];
        if (k % 3 == 2)
            power *= 10;
        if (step < rough)
            continue;
        QList<std::pair<double, QString>> candidate;
        double extent = 0;
        bool apart = true;
        const double first = std::ceil(low / step);
        for (int i = 0; i <= MaxTicks && (first + i) * step <= high; ++i) {
            const double value = (first + i) * step;
            const QString text = QString::fromStdString(GeneralNumberText(value));
            const double size = across ? metrics.horizontalAdvance(text) : metrics.height();
            const double at = place(value);
            if (at - size / 2 - LabelRoom / 4 < 0 || at + size / 2 + LabelRoom / 4 > end)
                continue;
            apart = apart && (candidate.isEmpty() || candidate.back().second != text);
            extent = std::max(extent, size);
            candidate.push_back({value, text});
        }
        // The chart gives each label an equal share of the axis; they must
        // also keep clear of each other.
        const double share = pixels / double(candidate.size() + 1);
        const double spacing = pixels * step / (high - low);
        ticks = candidate;
        if (apart && extent + LabelRoom <= std::min(share, spacing))
            break;
        if (candidate.size() <= 1) {
            if (!apart)
                ticks.clear();
            break;
        }
    }
    if (ticks.isEmpty()) {
        // No round step leaves room for the labels: one tick, at the roundest
        // number of the middle half.
        const double step = std::pow(10.0, std::floor(std::log10((high - low) / 2)));
        const double value = std::round((low + high) / 2 / step) * step;
        ticks.push_back({value, QString::fromStdString(GeneralNumberText(value))});
    }
    axis->setStartValue(low);
    for (const auto& [value, text] : ticks)
        axis->append(text, value);
}

QCategoryAxis* MakeAxis(const QFont& font) {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setLabelsFont(font);
    axis->setGridLineColor(QColor(225, 225, 225));
    return axis;
}

void Widen(double& low, double& high) {
    if (high - low > std::max(std::fabs(low), std::fabs(high)) * 1e-9)
        return;
    const double middle = (low + high) / 2;
    const double half = std::max(std::fabs(middle) * 0.05, 0.5);
    low = middle - half;
    high = middle + half;
}

} // namespace

TGraphView::TGraphView(QWidget* parent) : QChartView(parent) {
    setObjectName(QStringLiteral("graphView"));
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::RectangleRubberBand);
    // Reached by Tab only, after the window's own controls, so that the
    // keyboard's menu key opens the menu of fitting and saving; the first
    // focus and Enter stay with the window's own buttons.
    setFocusPolicy(Qt::TabFocus);

    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(2, 2, 6, 2));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    const QFont small = SmallFont(font());
    chart->legend()->setFont(small);
    chart->legend()->setAlignment(Qt::AlignBottom);
    xAxis_ = MakeAxis(small);
    yAxis_ = MakeAxis(small);
    chart->addAxis(xAxis_, Qt::AlignBottom);
    chart->addAxis(yAxis_, Qt::AlignLeft);
    setChart(chart);
    // The axis y = 0; the other series are placed by it.
    reference_ = new QLineSeries;
    reference_->setPen(QPen(AxisColor, 1));
    Attach(reference_);
    Name(reference_, QString(), false);

    // A zoom moves both axes; one redraw follows.
    redraw_.setSingleShot(true);
    redraw_.setInterval(0);
    connect(&redraw_, &QTimer::timeout, this, &TGraphView::Redraw);
    for (QCategoryAxis* axis : {xAxis_, yAxis_})
        connect(axis, &QValueAxis::rangeChanged, this, [this] {
            if (setting_)
                return;
            anchor_.reset();
            RedrawLater();
        });
    // The labels of the axes take their room from the plot: the marks follow,
    // and so do the ticks and the point a wheel zoom holds under the mouse.
    connect(chart, &QChart::plotAreaChanged, this, [this] {
        if (anchor_ && holds_ < MaxHolds) {
            ++holds_;
            HoldAnchor();
        }
        // Once per drawing, so that labels that change the room cannot go
        // back and forth.
        if (ticksFollow_) {
            ticksFollow_ = false;
            SetTicks();
        }
        PlaceLabels();
    });

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("graphNote"));
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    note_->setFont(small);
    note_->setStyleSheet(QStringLiteral(
        "background: rgba(255, 250, 205, 230); border: 1px solid #c8b560; padding: 2px;"));
    note_->hide();

    fit_ = new QAction(this);
    fit_->setObjectName(QStringLiteral("graphFit"));
    fit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(fit_, &QAction::triggered, this, &TGraphView::Fit);
    savePng_ = new QAction(this);
    savePng_->setObjectName(QStringLiteral("graphSavePng"));
    connect(savePng_, &QAction::triggered, this, [this] { SaveAs(TFileFormat::Png); });
    saveSvg_ = new QAction(this);
    saveSvg_->setObjectName(QStringLiteral("graphSaveSvg"));
    connect(saveSvg_, &QAction::triggered, this, [this] { SaveAs(TFileFormat::Svg); });
    KeepWords(this, [this] {
        setAccessibleName(QCoreApplication::translate("Graph", "График функции"));
        note_->setAccessibleName(QCoreApplication::translate("Graph", "Примечание к графику"));
        fit_->setText(QCoreApplication::translate("Graph", "Показать всё"));
        savePng_->setText(QCoreApplication::translate("Graph", "Сохранить как PNG…"));
        saveSvg_->setText(QCoreApplication::translate("Graph", "Сохранить как SVG…"));
    });
}

TGraphView::~TGraphView() = default;

void TGraphView::Show(const TGraphPicture& picture) {
    picture_ = picture;
    spent_ = Evaluations();
    sampler_.reset();
    if (!picture.Function.isEmpty())
        sampler_ = std::make_unique<TFunctionSampler>(picture.Function.toStdString());
    for (const auto& label : labels_)
        delete label.first;
    labels_.clear();
    const QFont font = SmallFont(this->font());
    for (const TGraphMarks& marks : picture_.Marks)
        for (qsizetype i = 0; i < marks.Points.size(); ++i) {
            if (marks.Labels.value(i).isEmpty())
                continue;
            auto* label = new QGraphicsSimpleTextItem(marks.Labels[i], chart());
            label->setFont(font);
            label->setBrush(marks.Color.darker(160));
            labels_.push_back({label, marks.Points[i]});
        }
    Fit();
}

void TGraphView::Retell(const TGraphPicture& picture) {
    picture_ = picture;
    Redraw();
}

void TGraphView::Fit() {
    anchor_.reset();
    TValueRect rect = Extent();
    const double dx = (rect.Right - rect.Left) * MarginX;
    const double dy = (rect.Top - rect.Bottom) * MarginY;
    SetRange({rect.Left - dx, rect.Right + dx, rect.Bottom - dy, rect.Top + dy});
    fitted_ = QSizeF(rect.Right - rect.Left + 2 * dx, rect.Top - rect.Bottom + 2 * dy);
    Redraw();
}

TGraphView::TValueRect TGraphView::Extent() {
    TValueRect rect{std::min(picture_.From, picture_.To), std::max(picture_.From, picture_.To), 0,
                    0};
    bool values = false;
    auto take = [&](QPointF p) {
        rect.Left = std::min(rect.Left, p.x());
        rect.Right = std::max(rect.Right, p.x());
        rect.Bottom = values ? std::min(rect.Bottom, p.y()) : p.y();
        rect.Top = values ? std::max(rect.Top, p.y()) : p.y();
        values = true;
    };
    for (const TGraphMarks& marks : picture_.Marks)
        for (const QPointF& p : marks.Points)
            take(p);
    for (const TGraphPath& path : picture_.Paths)
        for (const QPointF& p : path.Points)
            take(p);
    rect.Left = std::clamp(rect.Left, -Reach, Reach);
    rect.Right = std::clamp(rect.Right, -Reach, Reach);
    Widen(rect.Left, rect.Right);
    if (sampler_)
        if (const std::optional<TValueSpan> span = sampler_->Span(rect.Left, rect.Right)) {
            take(QPointF(rect.Left, span->Low));
            take(QPointF(rect.Left, span->High));
        }
    if (!values) {
        rect.Bottom = -1;
        rect.Top = 1;
    }
    rect.Bottom = std::clamp(rect.Bottom, -Reach, Reach);
    rect.Top = std::clamp(rect.Top, -Reach, Reach);
    Widen(rect.Bottom, rect.Top);
    return rect;
}

void TGraphView::SetRange(const TValueRect& rect) {
    setting_ = true;
    xAxis_->setRange(rect.Left, rect.Right);
    yAxis_->setRange(rect.Bottom, rect.Top);
    setting_ = false;
}

void TGraphView::SetTicks() {
    const QRectF plot = chart()->plotArea().isEmpty() ? QRectF(rect()) : chart()->plotArea();
    ::SetTicks(xAxis_, Qt::Horizontal, plot, chart()->size());
    ::SetTicks(yAxis_, Qt::Vertical, plot, chart()->size());
}

void TGraphView::RedrawLater() {
    redraw_.start();
}

void TGraphView::Redraw() {
    redraw_.stop();
    // A zoom may carry the view beyond the plane that is ever drawn, or
    // narrow it below what a double tells apart.
    double left = xAxis_->min();
    double right = xAxis_->max();
    double bottom = yAxis_->min();
    double top = yAxis_->max();
    Limit(left, right, fitted_.width());
    Limit(bottom, top, fitted_.height());
    if (left != xAxis_->min() || right != xAxis_->max() || bottom != yAxis_->min() ||
        top != yAxis_->max())
        SetRange({left, right, bottom, top});
    SetTicks();
    ticksFollow_ = true;
    reference_->replace({QPointF(left, 0), QPointF(right, 0)});

    // Lines that run across the view reach a height beyond it on either side.
    const double low = bottom - (top - bottom);
    const double high = top + (top - bottom);
    qsizetype used = 0;
    for (const TGraphBand& band : picture_.Bands)
        DrawBand(band, low, high, used);
    for (qsizetype i = used; i < bands_.size(); ++i) {
        bands_[i]->upperSeries()->clear();
        bands_[i]->lowerSeries()->clear();
        Name(bands_[i], QString(), false);
    }
    DrawCurve(low, high);
    used = 0;
    for (const TGraphLine& line : picture_.Lines)
        DrawLine(line, low, high, used);
    for (const TGraphPath& path : picture_.Paths)
        DrawPath(path, used++);
    Retire(lines_, used);
    for (qsizetype i = 0; i < picture_.Marks.size(); ++i)
        DrawMarks(picture_.Marks[i], i);
    Retire(marks_, picture_.Marks.size());
    PlaceLabels();
    UpdateNote();
}

void TGraphView::Attach(QAbstractSeries* series) {
    chart()->addSeries(series);
    series->attachAxis(xAxis_);
    series->attachAxis(yAxis_);
}

template <class Series> Series* TGraphView::Pooled(QList<Series*>& pool, qsizetype index) {
    while (pool.size() <= index) {
        auto* series = new Series;
        Attach(series);
        pool << series;
    }
    return pool[index];
}

template <class Series> void TGraphView::Retire(QList<Series*>& pool, qsizetype used) {
    for (qsizetype i = used; i < pool.size(); ++i) {
        pool[i]->clear();
        Name(pool[i], QString(), false);
    }
}

void TGraphView::Name(QAbstractSeries* series, const QString& name, bool inLegend) {
    series->setName(name);
    for (QLegendMarker* marker : chart()->legend()->markers(series))
        marker->setVisible(inLegend && !name.isEmpty());
}

void TGraphView::DrawBand(const TGraphBand& band, double low, double high, qsizetype& used) {
    const double pixels = std::fabs(band.To - band.From) / (xAxis_->max() - xAxis_->min()) *
                          std::max(1.0, chart()->plotArea().width());
    if (band.Thin && pixels < ThinBand)
        return;
    while (bands_.size() <= used) {
        auto* area = new QAreaSeries(new QLineSeries, new QLineSeries);
        area->upperSeries()->setParent(area);
        area->lowerSeries()->setParent(area);
        area->setPen(Qt::NoPen);
        Attach(area);
        bands_ << area;
    }
    QAreaSeries* area = bands_[used++];
    area->upperSeries()->replace({QPointF(band.From, high), QPointF(band.To, high)});
    area->lowerSeries()->replace({QPointF(band.From, low), QPointF(band.To, low)});
    area->setBrush(band.Color);
    Name(area, band.Name, true);
}

void TGraphView::DrawCurve(double low, double high) {
    QList<TCurvePiece> pieces;
    if (sampler_)
        pieces = sampler_->Curve(xAxis_->min(), xAxis_->max(), TValueSpan{low, high});
    pieces = pieces.mid(0, MaxPieces);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        QLineSeries* series = Pooled(curve_, i);
        series->setPen(QPen(CurveColor, 2));
        series->replace(pieces[i]);
        // Every piece carries the name; the legend shows it once.
        Name(series, picture_.FunctionName, i == 0);
    }
    Retire(curve_, pieces.size());
    curveDrawn_ = !pieces.isEmpty();
}

void TGraphView::DrawLine(const TGraphLine& line, double low, double high, qsizetype& used) {
    double from = xAxis_->min();
    double to = xAxis_->max();
    // The part of the line between the heights low and high.
    if (std::fabs(line.Slope) * (to - from) > (high - low) * 1e-12) {
        const double a = (low - line.Intercept) / line.Slope;
        const double b = (high - line.Intercept) / line.Slope;
        from = std::max(from, std::min(a, b));
        to = std::min(to, std::max(a, b));
    } else if (line.Intercept < low || line.Intercept > high) {
        return;
    }
    if (!(to > from))
        return;
    DrawPath({{QPointF(from, line.Slope * from + line.Intercept),
               QPointF(to, line.Slope * to + line.Intercept)},
              line.Name,
              line.Color},
             used++);
}

void TGraphView::DrawPath(const TGraphPath& path, qsizetype index) {
    QLineSeries* series = Pooled(lines_, index);
    series->setPen(QPen(path.Color, path.Width, path.Style));
    series->replace(path.Points);
    Name(series, path.Name, true);
}

void TGraphView::DrawMarks(const TGraphMarks& marks, qsizetype index) {
    QScatterSeries* series = Pooled(marks_, index);
    series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    series->setMarkerSize(marks.Size);
    series->setColor(marks.Color);
    series->setBorderColor(marks.Color.darker(140));
    series->replace(marks.Points);
    Name(series, marks.Name, true);
}

// The later labels are placed first, each at the first corner of its point
// where it stays inside the plot and covers no label placed before; a label
// without such a place, or whose point is not on view, is left out.
void TGraphView::PlaceLabels() {
    const QRectF area = chart()->plotArea();
    QList<QRectF> taken;
    for (qsizetype i = labels_.size(); i-- > 0;) {
        QGraphicsSimpleTextItem* label = labels_[i].first;
        const QPointF at = chart()->mapToPosition(labels_[i].second, reference_);
        const QSizeF size = label->boundingRect().size();
        std::optional<QRectF> place;
        for (const QPointF corner :
             {QPointF(4, -size.height() - 2), QPointF(-size.width() - 4, -size.height() - 2),
              QPointF(4, 2), QPointF(-size.width() - 4, 2)}) {
            const QRectF candidate(at + corner, size);
            if (area.contains(at) && area.contains(candidate) &&
                std::none_of(taken.begin(), taken.end(),
                             [&](const QRectF& r) { return r.intersects(candidate); })) {
                place = candidate;
                break;
            }
        }
        label->setVisible(place.has_value());
        if (place) {
            label->setPos(place->topLeft());
            taken << *place;
        }
    }
}

void TGraphView::UpdateNote() {
    QStringList notes;
    if (!picture_.Note.isEmpty())
        notes << picture_.Note;
    if (sampler_ && sampler_->Refused())
        notes << QCoreApplication::translate("Graph",
                                             "Выражение %1 не разобрано: кривая не строится.")
                     .arg(picture_.FunctionName);
    else if (sampler_ && !curveDrawn_)
        notes << QCoreApplication::translate("Graph", "На видимом участке кривой %1 нет.")
                     .arg(picture_.FunctionName);
    note_->setText(notes.join(QLatin1Char('\n')));
    note_->setVisible(!notes.isEmpty());
    if (!notes.isEmpty())
        note_->setGeometry(8, 8, width() - 16, note_->heightForWidth(width() - 16));
}

QString TGraphView::Note() const {
    return note_->isHidden() ? QString() : note_->text();
}

QStringList TGraphView::ShownLabels() const {
    QStringList shown;
    for (const auto& label : labels_)
        if (label.first->isVisible())
            shown << label.first->text();
    return shown;
}

std::optional<QPointF> TGraphView::LabelledPoint(const QString& label) const {
    for (const auto& [item, point] : labels_)
        if (item->text() == label)
            return point;
    return std::nullopt;
}

int TGraphView::Evaluations() const {
    return spent_ + (sampler_ ? sampler_->Evaluations() : 0);
}

void TGraphView::wheelEvent(QWheelEvent* event) {
    const double notches = event->angleDelta().y() / 120.0;
    event->accept();
    if (notches == 0)
        return;
    const QRectF area = chart()->plotArea();
    QPointF at = chart()->mapFromScene(viewportTransform().inverted().map(event->position()));
    if (!area.contains(at))
        at = area.center();
    // The point under the mouse stays where it is, also when the labels of the
    // axes take a different room from the plot afterwards.
    const double sx = (at.x() - area.left()) / area.width();
    const double sy = (area.bottom() - at.y()) / area.height();
    const QPointF value(xAxis_->min() + sx * (xAxis_->max() - xAxis_->min()),
                        yAxis_->min() + sy * (yAxis_->max() - yAxis_->min()));
    const double factor = std::pow(WheelZoom, notches);
    const auto [left, right] =
        Zoomed(xAxis_->min(), xAxis_->max(), value.x(), sx, factor, fitted_.width());
    const auto [bottom, top] =
        Zoomed(yAxis_->min(), yAxis_->max(), value.y(), sy, factor, fitted_.height());
    SetRange({left, right, bottom, top});
    anchor_ = TAnchor{at, value};
    holds_ = 0;
    Redraw();
}

void TGraphView::HoldAnchor() {
    const QRectF area = chart()->plotArea();
    if (area.isEmpty())
        return;
    const double width = xAxis_->max() - xAxis_->min();
    const double height = yAxis_->max() - yAxis_->min();
    const double left = anchor_->Value.x() - (anchor_->At.x() - area.left()) / area.width() * width;
    const double bottom =
        anchor_->Value.y() - (area.bottom() - anchor_->At.y()) / area.height() * height;
    if (left == xAxis_->min() && bottom == yAxis_->min())
        return;
    SetRange({left, left + width, bottom, bottom + height});
    RedrawLater();
}

void TGraphView::mouseReleaseEvent(QMouseEvent* event) {
    // The right button opens the menu; it does not zoom out.
    if (event->button() == Qt::RightButton) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

void TGraphView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(fit_);
    menu.addSeparator();
    menu.addAction(savePng_);
    menu.addAction(saveSvg_);
    menu.exec(event->globalPos());
}

void TGraphView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    anchor_.reset();
    if (!note_->isHidden())
        note_->setGeometry(8, 8, width() - 16, note_->heightForWidth(width() - 16));
    // The ticks follow the size of the plot.
    RedrawLater();
}

void TGraphView::WritePicture(TFileFormat format, QIODevice& device) {
    if (format == TFileFormat::Png) {
        grab().save(&device, "PNG");
        return;
    }
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(size());
    svg.setViewBox(rect());
    svg.setTitle(QCoreApplication::translate("Graph", "График"));
    QPainter painter(&svg);
    QWidget::render(&painter);
}

bool TGraphView::SavePng(const QString& path) {
    return WriteFile(path, [this](QIODevice& device) { WritePicture(TFileFormat::Png, device); })
        .isEmpty();
}

bool TGraphView::SaveSvg(const QString& path) {
    return WriteFile(path, [this](QIODevice& device) { WritePicture(TFileFormat::Svg, device); })
        .isEmpty();
}

void TGraphView::SaveAs(TFileFormat format) {
    const QList<TFileType> types{
        {TFileFormat::Png, QCoreApplication::translate("Graph", "Рисунок PNG (*.png)")},
        {TFileFormat::Svg, QCoreApplication::translate("Graph", "Рисунок SVG (*.svg)")},
    };
    const auto offered = std::find_if(types.begin(), types.end(), [format](const TFileType& type) {
        return type.Format == format;
    });
    ::SaveAs(
        this, QCoreApplication::translate("Graph", "Сохранить график"),
        QCoreApplication::translate("Graph", "график"), types,
        [this](TFileFormat chosen, QIODevice& device) { WritePicture(chosen, device); },
        offered->Filter);
}
