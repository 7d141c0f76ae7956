#pragma once
// What every step window shares: the look of their marks and step numbers,
// and the texts of the rows that show numbers.

#include "evaluator/Evaluator.h"
#include "platform/Controls.h"
#include "platform/QtPlatform.h"
#include "solve/StepEngine.h"
#include "stepwindows/Rows.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class TRowLayout;

// The base of the method windows. Its rows say how the window is read and are
// laid out after every step; its texts can be selected with the mouse and
// copied. Its signals let what is built beside a window follow the solution
// step by step; they take no part in it. It is the view the method's steps
// (solve/) write to: each text goes to the control of that given name at once.
//
// A window with a step button also carries, in its strip, "Решить до конца",
// which presses that button's handler until the button is disabled, and
// "< Назад", which takes the last step back. Taking a step back is the one
// addition that writes the window's state: it puts back exactly what stood
// before the step, so that the step, taken again, comes out the same.
class TStepForm : public TForm, public TStepView {
    Q_OBJECT
  public:
    TStepForm();
    ~TStepForm() override;

    // The rows of the window from top to bottom; rows that share a place (the
    // end mark over the rows it replaces) follow in the order of the algorithm.
    virtual std::vector<TRow> Rows() const = 0;

    // Lays the rows out as they now read (RowLayout.h).
    void LayOut();
    // True when some text of the window is selected.
    bool HasSelectedText() const;

    void Write(const char* control, const std::string& text) override;
    void Show(std::initializer_list<const char*> controls, bool shown) override;
    void Enable(const char* control, bool enabled) override;

    // The most steps "Решить до конца" takes at one press: a solution that
    // does not converge stops there with a note in the strip.
    static constexpr int MaxStepsAtOnce = 1000;
    // The most steps that can be taken back; older ones are forgotten.
    static constexpr int MaxStepsBack = 10000;

    // Takes steps while the step button is enabled, up to MaxStepsAtOnce; a
    // step that fails or shows a dialog is the last.
    void SolveToEnd();
    // Puts back what stood before the last step taken in the window.
    void StepBack();
    // The number of steps that can be taken back.
    int StepsBack() const { return static_cast<int>(back_.size()); }

    // The strip's buttons and note; null in a window without a step button.
    QPushButton* SolveToEndButton() const { return solveToEnd_; }
    QPushButton* StepBackButton() const { return stepBack_; }
    QLabel* StopNote() const { return stopNote_; }

  signals:
    // A new solution begins in this window.
    void SolutionStarted();
    // A step is about to run.
    void StepStarted();
    // A step has run; `fault` is the error that ended it, empty when it ran through.
    void StepFinished(const QString& fault);
    // The last step has been taken back: the window shows what stood before it.
    void StepUndone();

  protected:
    // Runs `step` between StepStarted and StepFinished, and lays the rows out
    // before StepFinished; its fault goes on. Every step but the one that opens
    // a solution can be taken back.
    void RunStep(const std::function<void()>& step);
    // Puts "Решить до конца" and "< Назад" into the strip for the step button
    // `next`, whose click handler is `press`.
    void AddStepButtons(QPushButton* next, std::function<void()> press);

    // The controls that the steps name, under their given names.
    void NameControls(std::initializer_list<std::pair<const char*, QWidget*>> controls);

  private:
    QWidget* Control(const char* name) const;

    std::map<std::string, QWidget*> controls_;

    // What a step may change: the texts and visibility of the labels, the
    // buttons' state, the shared values, the evaluator's table; and the sizes
    // the layout has grown the window and its group boxes to.
    struct TSavedState {
        struct TLabelState {
            TLabel* Label;
            QString Text;
            quint64 WriteNumber;
            bool Hidden;
        };
        std::vector<TLabelState> Labels;
        std::vector<std::pair<TButton*, bool>> Buttons; // enabled
        std::vector<std::pair<TGroupBox*, QSize>> Boxes;
        QSize Client;
        TSolveState Values;
        TCellTable Cells;
        int Position;
    };
    TSavedState SavedState() const;
    void Restore(const TSavedState& state);
    // The strip's buttons follow the step button and the steps kept.
    void UpdateStepButtons();

    std::unique_ptr<TRowLayout> layout_;
    QPushButton* next_ = nullptr;
    std::function<void()> press_;
    QPushButton* solveToEnd_ = nullptr;
    QPushButton* stepBack_ = nullptr;
    QLabel* stopNote_ = nullptr;
    // What stood before each step that can be taken back, the last on top.
    std::deque<TSavedState> back_;
    // The next step opens a solution: nothing stood before it to go back to.
    bool opening_ = false;
    // The step running was asked for with the focus on the step button.
    bool nextFocused_ = false;
};

// The program's sign for the tolerance e.
extern const QString ToleranceSign;

// The step label "(n)".
QString StepText(int n);

// A label with its own pixel size, weight and colour.
TLabel* StyledLabel(QWidget* parent, int left, int top, const QString& text, int pixelSize,
                    bool bold = false, QColor color = QColor());

// A step number, small and raised after an x like an upper index.
TLabel* StepNumberLabel(QWidget* parent, int left, int top, const QString& text = "(1)");

// The end mark "КОНЕЦ РЕШЕНИЯ !", bold and green.
TLabel* EndMarkLabel(QWidget* parent, int left, int top);

// The root "x = ", red.
TLabel* RootLabel(QWidget* parent, int left, int top);

// The button "Далее >>>" that performs the next step.
TButton* NextButton(QWidget* parent, int left, int top, int width);

void SetShown(std::initializer_list<QWidget*> controls, bool shown);
