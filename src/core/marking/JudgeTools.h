#pragma once
// What the judges share: the private solve they run the steps in, the view
// that keeps what a step wrote, and the comparison of a written number with
// the value the program shows.

#include "evaluator/Evaluator.h"
#include "marking/Judges.h"
#include "solve/StepEngine.h"

#include <map>
#include <string>

// Keeps the last text a step wrote to each control: the formula rows with the
// numbers put in, as the window shows them. Nothing is shown.
class TKeptTexts : public TStepView {
  public:
    void Write(const char* control, const std::string& text) override;
    void Show(std::initializer_list<const char*>, bool) override {}
    void Enable(const char*, bool) override {}
    // The last text of `control`; "" when none was written.
    std::string Text(const char* control) const;

  private:
    std::map<std::string, std::string> texts_;
};

// The base of a judge: the problem, an evaluator table of its own and the
// evaluation in it, never the program's shared values or its cell table.
class TMethodJudge : public TJudge {
  public:
    explicit TMethodJudge(const TProblem& problem);
    TMethodJudge(const TMethodJudge&) = delete;
    TMethodJudge& operator=(const TMethodJudge&) = delete;

  protected:
    // A state with the problem's tolerance and places before step `n`.
    TSolveState State(int n) const;
    // The display text of `value`, which becomes the number it denotes.
    std::string Round(double& value) const;
    // The display text of `value`.
    std::string Shown(double value) const;
    // f at x, as shown; `text` is its display text.
    double ShownValue(const std::string& f, double x, std::string& text);

    // A written number against the value the program shows (`right`) and the
    // value before it was rounded (`raw`): right, rounded otherwise, or a slip
    // with `formula`, the formula with the student's previous numbers put in
    // and its value.
    TJudgement JudgeValue(const TWrittenNumber& written, double right, double raw,
                          const std::string& formula) const;

    enum class TAgreement { Same, Rounding, Other };
    TAgreement Agreement(const TWrittenNumber& written, double right, double raw) const;
    std::string RoundingReason(const TWrittenNumber& written, double right, double raw) const;

    // `formula` worked out on the interval [a ; b], as shown.
    std::string OnInterval(const std::string& formula, double a, double b) const;

    // The stop test "head = first  —  second = d   <  €, € = 0,001".
    TStopTest StopTest(const std::string& head, const TStopRow& row) const;

    const TProblem P;
    TEvaluatorTable Table;
    const TEvaluate Evaluate;
};

// "x(n)", the approximation of step n.
std::string XName(int n);

// "> 0", "< 0" or "= 0".
std::string SignText(double value);

// A row as a window shows it, without its closing blanks.
std::string Trimmed(std::string text);
