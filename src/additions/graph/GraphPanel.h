#pragma once
// The graph panel beside a method window: it follows the window's solution
// step by step and draws it while it is on view, right after the window has
// painted what changed (the changes of one handler make one drawing). Its button in
// the window's strip shows or hides the graphs of all windows; the choice is
// remembered.

#include "graph/Geometry.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class QPushButton;
class QTabWidget;
class TGraphView;
class TStepForm;

class TGraphPanel : public QWidget {
    Q_OBJECT
  public:
    // Puts the panel beside `window`'s client area and its button into the
    // window's strip.
    TGraphPanel(TStepForm* window, std::unique_ptr<TGeometry> geometry);
    ~TGraphPanel() override;

    // The chart, made when it is first needed, so that it costs the program's
    // start nothing.
    TGraphView* View();
    QPushButton* Button() const { return button_; }
    // The panel's pages: the graph first; other views beside the steps add
    // theirs. The tabs show once there is more than one page.
    QTabWidget* Tabs() const { return tabs_; }

    // The graph shows the window's latest step.
    bool UpToDate() const { return !stale_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void SolutionStarted();
    void StepFinished(const QString& fault);
    void StepUndone();
    // Draws once the window has painted, on view or when it comes into view.
    void Changed();
    void Draw();
    // What the graph shows after the window's latest step.
    TGraphPicture Picture() const;
    // The button's tooltip, which tells when the window leaves the graph no room.
    void UpdateTip();

    std::unique_ptr<TGeometry> geometry_;
    TGraphView* view_ = nullptr;
    QTabWidget* tabs_;
    QWidget* graphPage_;
    QPushButton* button_;
    QTimer draw_;
    // The fault that ended each step, empty for a step that ran through.
    QStringList faults_;
    bool stale_ = true;
};

// Whether the graphs are shown: the last choice, on at first.
bool GraphsShown();
// Shows or hides the graphs of all windows and remembers the choice.
void ShowGraphs(bool shown);
