#pragma once
// What the four step windows share: the look of their marks and step numbers,
// and the texts of the rows that show numbers.

#include "methods/Rows.h"
#include "platform/Controls.h"
#include "platform/QtPlatform.h"
#include "solve/StepEngine.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TRowLayout;

// The base of the method windows. Its rows say how the window is read and are
// laid out after every step; its texts can be selected with the mouse and
// copied. Its signals let what is built beside a window follow the solution
// step by step; they take no part in it. It is the view the method's steps
// (solve/) write to: each text goes to the control of that given name at once.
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

  signals:
    // A new solution begins in this window.
    void SolutionStarted();
    // A step is about to run.
    void StepStarted();
    // A step has run; `fault` is the error that ended it, empty when it ran through.
    void StepFinished(const QString& fault);

  protected:
    // Runs `step` between StepStarted and StepFinished, and lays the rows out
    // before StepFinished; its fault goes on.
    void RunStep(const std::function<void()>& step);

    // The controls that the steps name, under their given names.
    void NameControls(std::initializer_list<std::pair<const char*, QWidget*>> controls);

  private:
    QWidget* Control(const char* name) const;

    std::unique_ptr<TRowLayout> layout_;
    std::map<std::string, QWidget*> controls_;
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
