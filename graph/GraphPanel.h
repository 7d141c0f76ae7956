#pragma once
// The graph panel beside a method window: it follows the window's solution
// step by step and draws it while it is on view. Its button in the window's
// strip shows or hides the graphs of all windows; the choice is remembered.

#include "graph/Geometry.h"

#include <QWidget>

#include <memory>

class QPushButton;
class TGraphView;
class TStepForm;

class TGraphPanel : public QWidget {
    Q_OBJECT
  public:
    // Puts the panel beside `window`'s client area and its button into the
    // window's strip.
    TGraphPanel(TStepForm* window, std::unique_ptr<TGeometry> geometry);
    ~TGraphPanel() override;

    TGraphView* View() const { return view_; }
    QPushButton* Button() const { return button_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void SolutionStarted();
    void StepFinished(const QString& fault);
    // Draws now when on view, else once it comes into view.
    void Changed();
    void Draw();

    std::unique_ptr<TGeometry> geometry_;
    TGraphView* view_;
    QPushButton* button_;
    QString fault_;
    bool stale_ = true;
};

// Whether the graphs are shown: the last choice, on at first.
bool GraphsShown();
// Shows or hides the graphs of all windows and remembers the choice.
void ShowGraphs(bool shown);
