#pragma once
// What every method's steps share: how a step evaluates a function text, where
// it writes what it shows, and the texts of the rows that show numbers.
//
// A step is a function of an explicit state (TSolveState), an evaluation and a
// view. The windows hand it the program's shared values, the program's own
// evaluator and themselves as the view; a solution computed beside the windows
// hands it a private copy of the values, a private evaluator table and a view
// that only records. The step writes to its view at the moment the window
// shows each text, so what it wrote before a fault stays written.

#include "evaluator/Evaluator.h"
#include "faults/Faults.h"
#include "solve/SolveState.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

// The value of a function text at x; raises the faults of CalcExpr.
using TEvaluate = std::function<double(const std::string& text, double x)>;

// The program's own evaluation: CalcExpr in the program-wide table.
TEvaluate ProgramEvaluation();

// An evaluation in `table` that never shows a box: a text the evaluator
// refuses raises ERefusedText.
TEvaluate PrivateEvaluation(TEvaluatorTable& table);

// A function text that the evaluator refused during a private evaluation.
class ERefusedText : public EFault {
  public:
    ERefusedText();
};

// Where a step writes what it shows, by the given names of the window's
// controls ("Label15", "Button1").
class TStepView {
  public:
    virtual ~TStepView() = default;
    virtual void Write(const char* control, const std::string& text) = 0;
    virtual void Show(std::initializer_list<const char*> controls, bool shown) = 0;
    virtual void Enable(const char* control, bool enabled) = 0;
};

// A view that shows nothing, for solutions computed beside the windows.
class TNoView : public TStepView {
  public:
    void Write(const char*, const std::string&) override {}
    void Show(std::initializer_list<const char*>, bool) override {}
    void Enable(const char*, bool) override {}
};

// The rounded display text of `value` with the state's places; `value` becomes
// the number the text denotes.
std::string RoundInPlace(const TSolveState& state, double& value);

// The em dash, with two blanks on either side, stands for the minus between numbers.
extern const char* const DashMinusText;

// The program's sign for the tolerance e.
extern const char* const ToleranceText;

// "first  —  second = distance".
std::string DifferenceText(const std::string& first, const std::string& second,
                           const std::string& distance);

// The comparison of a distance with e, appended to its row: "   >  €" or "   <  €";
// `multiple` stands before the sign ("2*" compares with 2e).
std::string ToleranceComparison(bool above, const std::string& multiple = "");

// "f(x) = value": a function value with the point it was taken at.
std::string FunctionValueText(const std::string& x, const std::string& value);

// The new interval: "=>   [a ; b]".
std::string IntervalText(const std::string& a, const std::string& b);

// |a - b| as a double.
double Distance(double a, double b);

// The stop test on two shown numbers (two approximations, or a bracket's ends):
// their distance rounded to the shown places and compared with e, or with 2e
// for the methods that end on a bracket's `width`.
struct TStopRow {
    double Distance = 0; // as shown
    bool Above = false;  // above the tolerance: the steps go on
    std::string Text;    // "first  —  second = distance   >  €"
};
TStopRow StopRow(const TSolveState& state, double first, const std::string& firstText,
                 double second, const std::string& secondText, bool width = false);

// The end of a solution in the windows that show it the same way: the end mark
// and the root "x = root" (Label25, Label26) shown, the button (Button1) disabled.
void ShowEnd(TStepView& view, const std::string& root);

// Raises the fault of p / q when q is 0: 0/0 is invalid, any other p a division
// by zero; a quotient is never an infinity.
void CheckDivisor(double p, double q);
