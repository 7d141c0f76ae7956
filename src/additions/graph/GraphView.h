#pragma once
// The chart of a graph panel: the curve sampled anew for whatever part of it is
// on view, the geometry over it, axes in the program's number style, zoom with
// the wheel and a rubber band, "show everything", and saving as PNG or SVG.

#include "graph/GraphPicture.h"
#include "graph/Sampler.h"
#include "files/SaveFiles.h"

#include <QChartView>
#include <QSizeF>
#include <QTimer>

#include <memory>
#include <optional>

class QAction;
class QAreaSeries;
class QScatterSeries;
class QCategoryAxis;
class QGraphicsSimpleTextItem;
class QLabel;
class QLineSeries;

class TGraphView : public QChartView {
    Q_OBJECT
  public:
    explicit TGraphView(QWidget* parent = nullptr);
    ~TGraphView() override;

    // Draws `picture` and fits the view to it.
    void Show(const TGraphPicture& picture);
    // Takes the words of `picture`, the one on view told in another language,
    // leaving the part of the plane on view as it is.
    void Retell(const TGraphPicture& picture);
    // Fits the view to everything drawn.
    void Fit();

    // Save the graph as it is shown; false when the file could not be written.
    bool SavePng(const QString& path);
    bool SaveSvg(const QString& path);

    // The note on the graph; empty when there is none.
    QString Note() const;
    // The labels of the marked points that are on view.
    QStringList ShownLabels() const;
    // The point that carries `label`, whether the label is on view or not.
    std::optional<QPointF> LabelledPoint(const QString& label) const;
    // Evaluations of function texts made by this view so far.
    int Evaluations() const;

    QAction* FitAction() const { return fit_; }

  protected:
    void wheelEvent(QWheelEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    struct TValueRect {
        double Left, Right, Bottom, Top;
    };
    // The point of the plane that the last wheel zoom holds under the mouse,
    // at `At` in the chart.
    struct TAnchor {
        QPointF At;
        QPointF Value;
    };

    // The area that holds everything drawn, without margins.
    TValueRect Extent();
    void SetRange(const TValueRect& rect);
    // Draws everything for the part of the plane now on view.
    void Redraw();
    void RedrawLater();
    // Ticks for the range and the plot area as they are now.
    void SetTicks();
    // Moves the view so that the wheel's point is under the mouse again.
    void HoldAnchor();
    void Attach(QAbstractSeries* series);
    // The series `index` of a pool, made and put on the chart when missing.
    template <class Series> Series* Pooled(QList<Series*>& pool, qsizetype index);
    // Empties the series of a pool from `used` on.
    template <class Series> void Retire(QList<Series*>& pool, qsizetype used);
    void Name(QAbstractSeries* series, const QString& name, bool inLegend);
    // Each takes the next series of its pool; `used` counts those taken.
    void DrawBand(const TGraphBand& band, double low, double high, qsizetype& used);
    void DrawLine(const TGraphLine& line, double low, double high, qsizetype& used);
    void DrawPath(const TGraphPath& path, qsizetype index);
    void DrawMarks(const TGraphMarks& marks, qsizetype index);
    void DrawCurve(double low, double high);
    void PlaceLabels();
    void UpdateNote();
    // Draws the graph as it is shown into `device`, as PNG or SVG.
    void WritePicture(TFileFormat format, QIODevice& device);
    // Asks for a file, `format` offered first, and saves the graph in it.
    void SaveAs(TFileFormat format);

    QCategoryAxis* xAxis_;
    QCategoryAxis* yAxis_;
    QLabel* note_;
    QAction* fit_;
    QAction* savePng_;
    QAction* saveSvg_;
    TGraphPicture picture_;
    std::unique_ptr<TFunctionSampler> sampler_;
    // Evaluations of the pictures before this one.
    int spent_ = 0;
    bool curveDrawn_ = false;
    // The labels of marked points, each with the point it belongs to.
    QList<std::pair<QGraphicsSimpleTextItem*, QPointF>> labels_;
    // Series kept from one drawing to the next, so that a redraw mostly moves
    // points: the axis y = 0, and pools of bands, pieces of the curve, lines
    // and broken lines, and marks.
    QLineSeries* reference_;
    QList<QAreaSeries*> bands_;
    QList<QLineSeries*> curve_;
    QList<QLineSeries*> lines_;
    QList<QScatterSeries*> marks_;
    // The size of the view fitted to the picture.
    QSizeF fitted_;
    std::optional<TAnchor> anchor_;
    int holds_ = 0;
    bool ticksFollow_ = false;
    QTimer redraw_;
    bool setting_ = false;
};
