/*
 * Draws a graph picture in a chart view. Show stores the picture, builds a sampler for its
 * function text and one text item per labelled mark, and Fit sets both axes to the picture's
 * extent plus a margin before Redraw draws it. Redraw clamps the axes, sets the ticks and fills
 * pooled series for bands, the sampled curve, lines, paths and marks, clearing any left over so
 * series are reused rather than recreated. A zoom or a resize only restarts a zero-interval
 * single-shot timer, so changes to both axes end in one redraw; setting_ keeps SetRange's own
 * changes from scheduling another.
 */
#include "graph/GraphView.h"

#include "solution/SaveFiles.h"
#include "texts/NumberTexts.h"

#include <QAction>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QContextMenuEvent>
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
// Both axes are capped at MaxTicks + 1 labels, whatever the spacing allows.
constexpr double TickSpacingY = 32;
constexpr int MaxTicks = 50;
// Pixels below which a thin band is left out.
constexpr double ThinBand = 4;
// Curve pieces past this count are dropped, not drawn.
constexpr int MaxPieces = 200;
// Zoom per notch of the wheel.
constexpr double WheelZoom = 0.8;

const QColor CurveColor(30, 90, 200);
const QColor AxisColor(90, 90, 90);

// The pixel size is fixed at 11 whatever the base font's size, so labels keep one height.
QFont SmallFont(const QFont& base) {
    QFont font = base;
    font.setPixelSize(11);
    return font;
}

// Ticks at round multiples of 1, 2 or 5 times a power of ten, written as the
// program writes numbers.
void SetTicks(QCategoryAxis* axis, double pixels, double spacing) {
    // Every old category is removed first, so repeated calls do not pile up ticks.
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    const double low = axis->min();
    const double high = axis->max();
    // The negated test also returns when a bound is NaN.
    if (!(high > low))
        return;
    // The wanted step gives at least two intervals. For a range of 0 to 7 over 350 pixels with
    // spacing 70: rough = 7 / 5 = 1.4, power = 1, and factor 2 is the first not below it, so the
    // step is 2 and the ticks are 0, 2, 4, 6.
    const double rough = (high - low) / std::max(2.0, pixels / spacing);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    // Used when rough is above 5 times power; rough 6 gives a step of 10.
    double step = 10 * power;
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough) {
            step = factor * power;
            break;
        }
    axis->setStartValue(low);
    // The first tick is the smallest multiple of the step not below the axis minimum;
    // setStartValue makes the first category begin at that minimum.
    const double first = std::ceil(low / step);
    for (int i = 0; i <= MaxTicks && (first + i) * step <= high; ++i)
        axis->append(QString::fromStdString(GeneralNumberText((first + i) * step)),
                     (first + i) * step);
}

// The labels sit on the category end values, that is on the ticks themselves.
QCategoryAxis* MakeAxis(const QFont& font) {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setLabelsFont(font);
    axis->setGridLineColor(QColor(225, 225, 225));
    return axis;
}

// A range narrower than a billionth of its larger bound, or reversed, is replaced by one around
// its middle: half-width 5% of the middle, at least 0.5. Low = high = 100 gives 95 to 105; 0 and 0
// give -0.5 to 0.5.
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
    setAccessibleName(QStringLiteral("График функции"));
    setRenderHint(QPainter::Antialiasing);
    // Dragging a rectangle zooms into it; the range change then schedules a redraw.
    setRubberBand(QChartView::RectangleRubberBand);
    // The keys stay with the window's own controls.
    setFocusPolicy(Qt::NoFocus);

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
    // An empty name and false keep the axis line out of the legend.
    Name(reference_, QString(), false);

    // A zoom moves both axes; one redraw follows.
    redraw_.setSingleShot(true);
    redraw_.setInterval(0);
    connect(&redraw_, &QTimer::timeout, this, &TGraphView::Redraw);
    // Only changes made by the user's zoom reach RedrawLater; SetRange raises setting_ around its
    // own.
    for (QCategoryAxis* axis : {xAxis_, yAxis_})
        connect(axis, &QValueAxis::rangeChanged, this, [this] {
            if (!setting_)
                RedrawLater();
        });
    // Labels are placed in chart coordinates, so they must move whenever the plot area does.
    connect(chart, &QChart::plotAreaChanged, this, &TGraphView::PlaceLabels);

    // The note lies over the top of the view and stays hidden until UpdateNote has text for it.
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("graphNote"));
    note_->setAccessibleName(QStringLiteral("Примечание к графику"));
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    note_->setFont(small);
    note_->setStyleSheet(QStringLiteral(
        "background: rgba(255, 250, 205, 230); border: 1px solid #c8b560; padding: 2px;"));
    note_->hide();

    fit_ = new QAction(QStringLiteral("Показать всё"), this);
    fit_->setObjectName(QStringLiteral("graphFit"));
    fit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(fit_, &QAction::triggered, this, &TGraphView::Fit);
    savePng_ = new QAction(QStringLiteral("Сохранить как PNG…"), this);
    savePng_->setObjectName(QStringLiteral("graphSavePng"));
    connect(savePng_, &QAction::triggered, this, [this] { SaveAs(TFileFormat::Png); });
    saveSvg_ = new QAction(QStringLiteral("Сохранить как SVG…"), this);
    saveSvg_->setObjectName(QStringLiteral("graphSaveSvg"));
    connect(saveSvg_, &QAction::triggered, this, [this] { SaveAs(TFileFormat::Svg); });
}

TGraphView::~TGraphView() = default;

// The count of the sampler being replaced is added into spent_ before the reset, so Evaluations
// keeps growing across pictures. An empty function text leaves no sampler and hence no curve.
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
            // value(i) gives an empty string for points past the end of Labels, so such points get
            // no label.
            if (marks.Labels.value(i).isEmpty())
                continue;
            auto* label = new QGraphicsSimpleTextItem(marks.Labels[i], chart());
            label->setFont(font);
            label->setBrush(marks.Color.darker(160));
            labels_.push_back({label, marks.Points[i]});
        }
    Fit();
}

// The margin is 4% of the width and 8% of the height on each side; an x extent of 0 to 10 becomes
// -0.4 to 10.4.
void TGraphView::Fit() {
    TValueRect rect = Extent();
    const double dx = (rect.Right - rect.Left) * MarginX;
    const double dy = (rect.Top - rect.Bottom) * MarginY;
    SetRange({rect.Left - dx, rect.Right + dx, rect.Bottom - dy, rect.Top + dy});
    Redraw();
}

// The x extent starts from the picture's From and To in either order; the y extent is set by the
// first point taken and only widened after that, so zero is not included unless a point has it.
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
    // The x bounds are clamped and widened before the sampler is asked, so it never samples beyond
    // Reach or over a zero-width range.
    rect.Left = std::clamp(rect.Left, -Reach, Reach);
    rect.Right = std::clamp(rect.Right, -Reach, Reach);
    Widen(rect.Left, rect.Right);
    if (sampler_)
        if (const std::optional<TValueSpan> span = sampler_->Span(rect.Left, rect.Right)) {
            take(QPointF(rect.Left, span->Low));
            take(QPointF(rect.Left, span->High));
        }
    // No points and no span give the default heights -1 to 1.
    if (!values) {
        rect.Bottom = -1;
        rect.Top = 1;
    }
    rect.Bottom = std::clamp(rect.Bottom, -Reach, Reach);
    rect.Top = std::clamp(rect.Top, -Reach, Reach);
    Widen(rect.Bottom, rect.Top);
    return rect;
}

// setting_ is raised only while both ranges are set, so the rangeChanged handler ignores these two
// changes.
void TGraphView::SetRange(const TValueRect& rect) {
    setting_ = true;
    xAxis_->setRange(rect.Left, rect.Right);
    yAxis_->setRange(rect.Bottom, rect.Top);
    setting_ = false;
}

// Restarting a running timer merges all changes made in one pass of the event loop into a single
// Redraw.
void TGraphView::RedrawLater() {
    redraw_.start();
}

void TGraphView::Redraw() {
    // Stopping the timer keeps a pending redraw from running a second time after a direct call
    // from Fit.
    redraw_.stop();
    // A zoom may carry the view beyond the plane that is ever drawn, or
    // narrow it below what a double tells apart.
    double left = std::max(xAxis_->min(), -Reach);
    double right = std::min(xAxis_->max(), Reach);
    double bottom = std::max(yAxis_->min(), -Reach);
    double top = std::min(yAxis_->max(), Reach);
    Widen(left, right);
    Widen(bottom, top);
    // The axes are written back only when clamping or widening changed them, so an unchanged range
    // raises no rangeChanged.
    if (left != xAxis_->min() || right != xAxis_->max() || bottom != yAxis_->min() ||
        top != yAxis_->max())
        SetRange({left, right, bottom, top});
    // Before the first layout the plot area is empty, and the whole widget size stands in for it.
    const QSizeF plot = chart()->plotArea().isEmpty() ? QSizeF(size()) : chart()->plotArea().size();
    SetTicks(xAxis_, plot.width(), TickSpacingX);
    SetTicks(yAxis_, plot.height(), TickSpacingY);
    reference_->replace({QPointF(left, 0), QPointF(right, 0)});

    // Lines that run across the view reach a height beyond it on either side.
    const double low = bottom - (top - bottom);
    // The strip is one view height above and below; a view from -1 to 1 gives low = -3 and high =
    // 3.
    const double high = top + (top - bottom);
    qsizetype used = 0;
    for (const TGraphBand& band : picture_.Bands)
        DrawBand(band, low, high, used);
    // Bands not used this time are emptied and hidden from the legend but kept in the pool.
    for (qsizetype i = used; i < bands_.size(); ++i) {
        bands_[i]->upperSeries()->clear();
        bands_[i]->lowerSeries()->clear();
        Name(bands_[i], QString(), false);
    }
    DrawCurve(low, high);
    // Lines and paths share one pool: the drawn lines take the first slots and the paths follow.
    used = 0;
    for (const TGraphLine& line : picture_.Lines)
        DrawLine(line, low, high, used);
    for (const TGraphPath& path : picture_.Paths)
        DrawPath(path, used++);
    Retire(lines_, used);
    for (qsizetype i = 0; i < picture_.Marks.size(); ++i)
        DrawMarks(picture_.Marks[i], i);
    Retire(marks_, picture_.Marks.size());
    // Labels are placed after the range is final, since their positions come from it.
    PlaceLabels();
    UpdateNote();
}

// Each series is attached to both axes; PlaceLabels maps points through reference_ and relies on
// this.
void TGraphView::Attach(QAbstractSeries* series) {
    chart()->addSeries(series);
    series->attachAxis(xAxis_);
    series->attachAxis(yAxis_);
}

// The pool grows only up to the index asked for; QChart::addSeries gives each new series to the
// chart.
template <class Series> Series* TGraphView::Pooled(QList<Series*>& pool, qsizetype index) {
    while (pool.size() <= index) {
        auto* series = new Series;
        Attach(series);
        pool << series;
    }
    return pool[index];
}

// Series past used are emptied and hidden from the legend rather than deleted, so the next redraw
// can reuse them.
template <class Series> void TGraphView::Retire(QList<Series*>& pool, qsizetype used) {
    for (qsizetype i = used; i < pool.size(); ++i) {
        pool[i]->clear();
        Name(pool[i], QString(), false);
    }
}

// The legend marker shows only when inLegend is set and the name is not empty.
void TGraphView::Name(QAbstractSeries* series, const QString& name, bool inLegend) {
    series->setName(name);
    for (QLegendMarker* marker : chart()->legend()->markers(series))
        marker->setVisible(inLegend && !name.isEmpty());
}

void TGraphView::DrawBand(const TGraphBand& band, double low, double high, qsizetype& used) {
    // The band's share of the view times the plot width gives its width in pixels; a band 0.01
    // wide in a view 10 wide over 400 pixels is 0.4 pixels and, when marked thin, takes no slot.
    // max keeps a zero width before layout from hiding every thin band.
    const double pixels = std::fabs(band.To - band.From) / (xAxis_->max() - xAxis_->min()) *
                          std::max(1.0, chart()->plotArea().width());
    if (band.Thin && pixels < ThinBand)
        return;
    while (bands_.size() <= used) {
        auto* area = new QAreaSeries(new QLineSeries, new QLineSeries);
        // Parenting the two line series to the area deletes them with it.
        area->upperSeries()->setParent(area);
        area->lowerSeries()->setParent(area);
        area->setPen(Qt::NoPen);
        Attach(area);
        bands_ << area;
    }
    QAreaSeries* area = bands_[used++];
    // The band runs from low to high, beyond the view's heights, so it fills the whole column.
    area->upperSeries()->replace({QPointF(band.From, high), QPointF(band.To, high)});
    area->lowerSeries()->replace({QPointF(band.From, low), QPointF(band.To, low)});
    area->setBrush(band.Color);
    Name(area, band.Name, true);
}

// Pieces come from the view's x range clipped to the strip low to high; curveDrawn_ tells
// UpdateNote whether any was drawn.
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

// A line is drawn only where it lies between low and high. Slope 2, intercept 0, view -10 to 10,
// low -3 and high 3 give a = -1.5 and b = 1.5, so it runs from -1.5 to 1.5.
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
    // Nothing is drawn when the line misses the strip inside the view; used then stays as it was.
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
        // mapToPosition through reference_ uses the axes every series shares, giving the point in
        // chart coordinates.
        const QPointF at = chart()->mapToPosition(labels_[i].second, reference_);
        const QSizeF size = label->boundingRect().size();
        std::optional<QRectF> place;
        // The corners are tried in order: above right, above left, below right, below left, 4
        // pixels to the side and 2 above or below.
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

// The picture's own note comes first, then at most one line about the curve: an unparsed
// expression, or no curve on view.
void TGraphView::UpdateNote() {
    QStringList notes;
    if (!picture_.Note.isEmpty())
        notes << picture_.Note;
    if (sampler_ && sampler_->Refused())
        notes << QStringLiteral("Выражение %1 не разобрано: кривая не строится.")
                     .arg(picture_.FunctionName);
    else if (sampler_ && !curveDrawn_)
        notes << QStringLiteral("На видимом участке кривой %1 нет.").arg(picture_.FunctionName);
    note_->setText(notes.join(QLatin1Char('\n')));
    note_->setVisible(!notes.isEmpty());
    if (!notes.isEmpty())
        note_->setGeometry(8, 8, width() - 16, note_->heightForWidth(width() - 16));
}

// A hidden note counts as none, even when old text is still set on it.
QString TGraphView::Note() const {
    return note_->isHidden() ? QString() : note_->text();
}

// Visibility is what the last PlaceLabels left, so labels off view or crowded out are not listed.
QStringList TGraphView::ShownLabels() const {
    QStringList shown;
    for (const auto& label : labels_)
        if (label.first->isVisible())
            shown << label.first->text();
    return shown;
}

// With duplicate texts the first label in Show's order wins.
std::optional<QPointF> TGraphView::LabelledPoint(const QString& label) const {
    for (const auto& [item, point] : labels_)
        if (item->text() == label)
            return point;
    return std::nullopt;
}

int TGraphView::Evaluations() const {
    return spent_ + (sampler_ ? sampler_->Evaluations() : 0);
}

// A notch is 120 units of wheel angle; up gives factor 0.8 and zooms in, down gives 1.25 and zooms
// out. The new rectangle keeps the point under the mouse at the same share of the plot, or the
// centre when the mouse is outside it.
void TGraphView::wheelEvent(QWheelEvent* event) {
    const double notches = event->angleDelta().y() / 120.0;
    // The event is accepted even when it has no vertical part, so it goes no further.
    event->accept();
    if (notches == 0)
        return;
    // The point under the mouse stays where it is.
    const QRectF area = chart()->plotArea();
    QPointF at = chart()->mapFromScene(mapToScene(event->position().toPoint()));
    if (!area.contains(at))
        at = area.center();
    const double factor = std::pow(WheelZoom, notches);
    chart()->zoomIn(QRectF(at.x() - (at.x() - area.left()) * factor,
                           at.y() - (at.y() - area.top()) * factor, area.width() * factor,
                           area.height() * factor));
}

void TGraphView::mouseReleaseEvent(QMouseEvent* event) {
    // The right button opens the menu; it does not zoom out.
    if (event->button() == Qt::RightButton) {
        // The QGraphicsView handler is called directly, skipping QChartView's own release handling
        // for this button.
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
    if (!note_->isHidden())
        note_->setGeometry(8, 8, width() - 16, note_->heightForWidth(width() - 16));
    // The ticks follow the size of the plot.
    RedrawLater();
}

// PNG grabs the widget's pixels; SVG paints the widget at its own size into the generator, and the
// painter ends when it goes out of scope.
void TGraphView::WritePicture(TFileFormat format, QIODevice& device) {
    if (format == TFileFormat::Png) {
        grab().save(&device, "PNG");
        return;
    }
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(size());
    svg.setViewBox(rect());
    svg.setTitle(QStringLiteral("График"));
    QPainter painter(&svg);
    QWidget::render(&painter);
}

// True when WriteFile gives back an empty result.
bool TGraphView::SavePng(const QString& path) {
    return WriteFile(path, [this](QIODevice& device) { WritePicture(TFileFormat::Png, device); })
        .isEmpty();
}

bool TGraphView::SaveSvg(const QString& path) {
    return WriteFile(path, [this](QIODevice& device) { WritePicture(TFileFormat::Svg, device); })
        .isEmpty();
}

// The format passed only picks the filter offered first; the format chosen in the dialog decides
// what WritePicture writes.
void TGraphView::SaveAs(TFileFormat format) {
    static const QList<TFileType> types{
        {TFileFormat::Png, QStringLiteral("Рисунок PNG (*.png)")},
        {TFileFormat::Svg, QStringLiteral("Рисунок SVG (*.svg)")},
    };
    const auto offered = std::find_if(types.begin(), types.end(), [format](const TFileType& type) {
        return type.Format == format;
    });
    ::SaveAs(
        this, QStringLiteral("Сохранить график"), QStringLiteral("график"), types,
        [this](TFileFormat chosen, QIODevice& device) { WritePicture(chosen, device); },
        offered->Filter);
}
