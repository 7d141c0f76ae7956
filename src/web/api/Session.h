#pragma once
// One solution in the page, as the desktop's solve request and step windows run
// it: the request reads the page's texts, checks [a; b], sets the places and
// opens the method's window with its first step; each "Далее >>>" performs the
// next step with the program's own evaluation, writing to a view that keeps
// every label's text and visibility by its given name; "< Назад" puts back what
// stood before the last step. "Решить до конца" is the page's: it presses
// "Далее >>>" as long as the desktop's does.

#include "api/Json.h"
#include "evaluator/Evaluator.h"
#include "solve/Method.h"
#include "solve/StepRows.h"
#include "solve/WholeSolution.h"
#include "theory/Theory.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// The labels of one step window as they stand.
class TWebView : public TStepView {
  public:
    explicit TWebView(TStepWindow window);
    void Write(const char* control, const std::string& text) override;
    void Show(std::initializer_list<const char*> controls, bool shown) override;
    void Enable(const char* control, bool enabled) override;

    struct TLabel {
        std::string Text;
        bool Shown = true;
    };
    TStepWindow Window;
    std::map<std::string, TLabel> Labels;
    bool NextEnabled = true;
};

class TSession {
  public:
    // The solve request on `request`'s page; false when no window opens.
    bool Start(const TSolveRequest& request);
    // "Далее >>>" in the window on view.
    void Next();
    // "< Назад".
    void Back();
    // The window, its labels, what the last action showed and, with `steps`,
    // the numbers of every step so far.
    void Write(TJson& json, bool steps = true) const;
    // The theory of the steps so far, its numbers as the desktop shows them
    // and, with `numbers`, as computed, for the charts.
    void WriteTheory(TJson& json, bool numbers = true);

    // The boxes and dialogs the last action showed: {title, text}.
    struct TBox {
        std::string Title, Text;
    };

  private:
    struct TState {
        TStepWindow Window = TStepWindow::Chord;
        TWebView View{TStepWindow::Chord};
        TSolveState Values;
        TCellTable Cells{};
        int Position = 0;
        bool Open = false;
        // Every step's numbers, the tangent's choice of x(0) first.
        std::vector<TAnyStep> Steps;
        // The approximations of the steps that ran through, for the theory.
        std::vector<TApproximation> Approximations;
    };
    // Runs `action` with the program's table and shared state set to the
    // session's, catching its fault into the boxes; true when it ran through.
    bool Run(const std::function<void()>& action);
    // The next step of the window on view; `first`: the tangent's choice of x(0).
    void Step(bool first = false);
    const TTangentStart* Choice() const;
    void OpenWindow(TStepWindow window);

    TSolveRequest request_;
    TState state_;
    std::vector<TState> back_;
    std::vector<TBox> boxes_;
};
