/*
 * These are the helpers the method judges share: a view that records what a step writes, the base
 * judge's rounding, comparison and message builders, and the reading of a typed problem. A judge
 * runs its step through Evaluate, which is bound to the judge's own Table. Agreement compares a
 * student's number with the shown and unrounded values, and JudgeValue turns that result into a
 * mark and a reason. StopTest turns a computed stop row into the end-of-solution test.
 */
#include "marking/JudgeTools.h"

#include "texts/NumberTexts.h"
#include "texts/Words.h"

#include <cmath>

void TKeptTexts::Write(const char* control, const std::string& text) {
    // Writing to the same control again replaces its text, so Text returns only the last row
    // written.
    texts_[control] = text;
}

std::string TKeptTexts::Text(const char* control) const {
    const auto found = texts_.find(control);
    // An unwritten control gives an empty string, so a formula built from it has a gap instead of
    // failing.
    return found == texts_.end() ? std::string() : found->second;
}

TMethodJudge::TMethodJudge(const TProblem& problem)
    : P(problem), Evaluate(PrivateEvaluation(Table)) {}

TSolveState TMethodJudge::State(int n) const {
    TSolveState state;
    state.Eps = P.Eps;
    state.Digits = P.Digits;
    // StepNo counts from zero: State(1) gives StepNo 0.
    state.StepNo = n - 1;
    return state;
}

// Changes the caller's value to the number its text denotes; Shown calls it on a copy, so its
// argument stays unchanged.
std::string TMethodJudge::Round(double& value) const {
    return RoundedDisplayText(value, P.Digits);
}

std::string TMethodJudge::Shown(double value) const {
    return Round(value);
}

double TMethodJudge::ShownValue(const std::string& f, double x, std::string& text) {
    double value = Evaluate(f, x);
    text = Round(value);
    return value;
}

TMethodJudge::TAgreement TMethodJudge::Agreement(const TWrittenNumber& written, double right,
                                                 double raw) const {
    // Only an exact match with the shown value is Same; every other result is Rounding or Other.
    if (written.Value == right)
        return TAgreement::Same;
    const long double value = written.Value;
    const long double unit = std::pow(10.0L, -written.Places);
    const long double difference = std::fabs(value - raw);
    // Room for the binary error of the two numbers, not for a digit.
    const long double slack = unit * 1e-9L + std::fabs(static_cast<long double>(raw)) * 1e-15L;
    // The first of three rounding tests. For example, with 3 places written the unit is 0.001; raw
    // 1.23449 against written 1.234 gives a difference of 0.00049, which is within half a unit.
    // Written 1.234 against raw 1.2347 fails this test, but the next one accepts it as cut off: it
    // has the same sign, is not larger, and is under one unit away.
    if (difference <= unit / 2 + slack)
        return TAgreement::Rounding;
    // Cut off at the places written instead of rounded.
    if ((value == 0 || (value > 0) == (raw > 0)) && std::fabs(value) <= std::fabs(raw) + slack &&
        difference < unit - slack)
        return TAgreement::Rounding;
    // One unit of the last place shown: the values before it rounded otherwise.
    const int places = P.Digits + 1;
    const long double programUnit = std::pow(10.0L, -places);
    // With Digits 3, places is 4 and programUnit is 0.0001: written 1.2346 against right 1.2345
    // counts as Rounding.
    if (written.Places >= places && std::fabs(value - right) <= programUnit + programUnit * 1e-9L)
        return TAgreement::Rounding;
    // The enum order Same < Rounding < Other is what callers rely on when they use max and < to
    // pick the worse of two agreements.
    return TAgreement::Other;
}

std::string TMethodJudge::RoundingReason(const TWrittenNumber& written, double right,
                                         double raw) const {
    // The reason gives the place count, the shown value, the unrounded value in general form, and
    // the student's text.
    return Fill(Tr("Checker", "до %1 после запятой: %2 (без округления %3), у вас %4"),
                {CountText(P.Digits + 1, Tr("Checker", "%1 знака|%1 знаков|%1 знаков")),
                 Shown(right), GeneralNumberText(raw), written.Text});
}

TStopTest TMethodJudge::StopTest(const std::string& head, const TStopRow& row) const {
    // Ends is true when the row is not above the tolerance, so a difference equal to the tolerance
    // ends the solution.
    return {!row.Above, head + " = " + row.Text + ", € = " + GeneralNumberText(P.Eps)};
}

TJudgement TMethodJudge::JudgeValue(const TWrittenNumber& written, double right, double raw,
                                    const std::string& formula) const {
    switch (Agreement(written, right, raw)) {
    case TAgreement::Same:
        return {};
    case TAgreement::Rounding:
        return {TMark::Rounding, RoundingReason(written, right, raw)};
    case TAgreement::Other:
        break;
    }
    // A slip quotes the formula with the student's earlier numbers filled in, then the number
    // written.
    return {TMark::Slip, Fill(Tr("Checker", "%1, у вас %2"), {formula, written.Text})};
}

std::string TMethodJudge::OnInterval(const std::string& formula, double a, double b) const {
    return Fill(Tr("Checker", "%1 на [%2 ; %3]"), {formula, Shown(a), Shown(b)});
}

std::string XName(int n) {
    return "x(" + std::to_string(n) + ")";
}

std::string SignText(double value) {
    // Zero gives "= 0", so a root hit exactly shows neither sign.
    return value > 0 ? "> 0" : value < 0 ? "< 0" : "= 0";
}

std::string Trimmed(std::string text) {
    // Only trailing blanks are removed; leading blanks and other whitespace stay.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

TProblem MakeProblem(const std::string& f, const std::string& df, const std::string& d2f,
                     const std::string& a, const std::string& b, const std::string& e) {
    TProblem problem;
    problem.F = f;
    problem.DF = df;
    problem.D2F = d2f;
    problem.A = ConvertNumber(a);
    // An empty b leaves B at 0, as for the simple iteration.
    if (!b.empty())
        problem.B = ConvertNumber(b);
    problem.Eps = ConvertNumber(e);
    problem.Digits = DigitsRule(e);
    return problem;
}
