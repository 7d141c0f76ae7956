/*
 * Implements the helpers every step shares. These are the two evaluations, the number row texts,
 * the end of a solution and the stop test. StopRow builds on Distance, RoundInPlace and the text
 * helpers, and each method's step calls it once to decide whether to go on.
 */
#include "solve/StepEngine.h"

#include "texts/NumberTexts.h"
#include "texts/Words.h"

#include <cmath>

const char* const DashMinusText = "  \u2014  ";
const char* const ToleranceText = "\u20AC";

ERefusedText::ERefusedText() : EFault(Tr("Forms", CrookedExpression)) {}

TEvaluate ProgramEvaluation() {
    return [](const std::string& text, double x) { return CalcExpr(text, x); };
}

TEvaluate PrivateEvaluation(TEvaluatorTable& table) {
    // The table is captured by reference, so it must outlive the returned function and every step
    // that uses it.
    return [&table](const std::string& text, double x) {
        const std::optional<double> value = Evaluate(table, text, x);
        if (!value)
            throw ERefusedText();
        return *value;
    };
}

std::string RoundInPlace(const TSolveState& state, double& value) {
    return RoundedDisplayText(value, state.Digits);
}

std::string DifferenceText(const std::string& first, const std::string& second,
                           const std::string& distance) {
    return first + DashMinusText + second + " = " + distance;
}

std::string ToleranceComparison(bool above, const std::string& multiple) {
    return (above ? "   >  " : "   <  ") + multiple + ToleranceText;
}

std::string FunctionValueText(const std::string& x, const std::string& value) {
    return "f(" + x + ") = " + value;
}

std::string IntervalText(const std::string& a, const std::string& b) {
    return "=>   [" + a + " ; " + b + "]";
}

void ShowEnd(TStepView& view, const std::string& root) {
    view.Show({"Label25", "Label26"}, true);
    view.Write("Label26", "x = " + root);
    view.Enable("Button1", false);
}

// The difference is taken in long double, so the two doubles are subtracted before any rounding to
// double.
double Distance(double a, double b) {
    return StoreDouble(std::fabs(static_cast<long double>(a) - b));
}

// The distance is rounded to the shown places before the comparison. With Eps = 0,001 and a shown
// distance of 0,0015, a width test compares with 2e = 0,002 and ends the steps, writing "   <
// 2*€". Without width it compares with e, so the steps go on.
TStopRow StopRow(const TSolveState& state, double first, const std::string& firstText,
                 double second, const std::string& secondText, bool width) {
    TStopRow row;
    double d = Distance(first, second);
    const std::string sd = RoundInPlace(state, d);
    row.Distance = d;
    row.Above = d > (width ? 2.0L : 1.0L) * state.Eps;
    row.Text = DifferenceText(firstText, secondText, sd) +
               ToleranceComparison(row.Above, width ? "2*" : "");
    return row;
}

// A nonzero q returns at once; a zero q raises EInvalidOp for 0/0 and EZeroDivide otherwise. A
// negative zero compares equal to 0 and is treated the same way.
void CheckDivisor(double p, double q) {
    if (q != 0)
        return;
    if (p == 0)
        throw EInvalidOp();
    throw EZeroDivide();
}
