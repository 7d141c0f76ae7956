#include "compare/Comparison.h"

#include "derive/Derivative.h"
#include "faults/Faults.h"
#include "textcheck/DerivativeCheck.h"
#include "texts/NumberTexts.h"
#include "texts/Words.h"
#include "theory/Extremes.h"
#include "theory/StepNumbers.h"
#include "variants/Variants.h"

#include <cmath>

namespace {

double Number(const std::string& text, int digits, bool rounded) {
    double value = ConvertNumber(text);
    if (rounded)
        RoundedDisplayText(value, static_cast<std::uint8_t>(digits));
    return value;
}

// f' and f'' for the tangent and the combined method: the typed ones when they
// are f's, else the program's own; empty Why when both are there.
struct TDerivativeTexts {
    std::string DF, D2F, Why;
};

TDerivativeTexts Derivatives(const TCompareInput& in, double a, double b) {
    if (!in.DF.empty() && !in.D2F.empty() && !CheckDerivative(in.F, in.DF, 1, a, b) &&
        !CheckDerivative(in.F, in.D2F, 2, a, b))
        return {in.DF, in.D2F, ""};
    const TDerivatives d = DeriveTwice(in.F);
    if (!d.First.Found())
        return {"", "", Fill(Tr("Comparison", "f' не найдена: %1"), {d.First.Reason})};
    if (!d.Second.Found())
        return {"", "", Fill(Tr("Comparison", "f'' не найдена: %1"), {d.Second.Reason})};
    return {d.First.Text, d.Second.Text, ""};
}

// The textbook form x = x − λ·f(x), λ = 1/M1 signed as f', from the middle of
// [a; b]; false, with the reason, when f' changes sign or q is not below 1.
bool IterationForm(const TCompareInput& in, double a, double b, TCompareRow& row) {
    const TDerivative df = Derive(in.F);
    if (!df.Found()) {
        row.Why = Fill(Tr("Comparison", "f' не найдена: %1"), {df.Reason});
        return false;
    }
    TEvaluatorTable table;
    const TFunctionOf slope = TextFunction(table, df.Text);
    const TExtremes e = Extremes(slope, a, b, "f'");
    if (!e.Why.empty() || e.SignChangeAt) {
        row.Why = e.Why.empty()
                      ? Tr("Comparison", "f' меняет знак на [a; b]: λ со знаком f' не выбрать.")
                      : e.Why;
        return false;
    }
    const std::string lambda = LambdaText(e.MaxAbs);
    const double signedLambda = e.Sign * ConvertNumber(lambda);
    const TExtremes q =
        Extremes([&](double x) { return 1 - signedLambda * slope(x); }, a, b, "g'");
    const std::string g = std::string("x") + (e.Sign > 0 ? "-" : "+") + lambda + "*(" + in.F + ")";
    row.Request = {TMethod::Iteration, GeneralNumberText((a + b) / 2), "", in.E, g, "", ""};
    row.Note = "g(x) = " + g + ", λ = " + std::string(e.Sign > 0 ? "" : "−") + "1/M1 ≈ " +
               std::string(e.Sign > 0 ? "" : "−") + lambda + ", x(0) = " + row.Request.A;
    if (!q.Why.empty()) {
        row.Why = q.Why;
        return false;
    }
    row.Note += ", q = max|1 − λ·f'(x)| ≈ " + ValueText(q.MaxAbs);
    if (q.MaxAbs >= 1) {
        row.Why = Tr("Comparison", "q ≥ 1: итерации с этим λ не сходятся на [a; b].");
        return false;
    }
    return true;
}

// The request of `row`'s method; false, with the reason, when it cannot be made.
bool Request(const TCompareInput& in, TCompareRow& row) {
    if (in.Page == TMethod::Iteration) {
        if (row.Method != TMethod::Iteration) {
            row.Why = Tr("Comparison", "На странице итераций нет отрезка [a; b] и f(x).");
            return false;
        }
        row.Request = {TMethod::Iteration, in.A, "", in.E, in.F, "", ""};
        return true;
    }
    const double a = ConvertNumber(in.A), b = ConvertNumber(in.B);
    row.Request = {row.Method, in.A, in.B, in.E, in.F, "", ""};
    switch (row.Method) {
    case TMethod::Tangent:
    case TMethod::Combined: {
        const TDerivativeTexts d = Derivatives(in, a, b);
        if (!d.Why.empty()) {
            row.Why = d.Why;
            return false;
        }
        row.Request.DF = d.DF;
        row.Request.D2F = d.D2F;
        row.Note = "f'(x) = " + d.DF + ", f''(x) = " + d.D2F;
        return true;
    }
    case TMethod::Iteration:
        return IterationForm(in, a, b, row);
    case TMethod::Chord:
    case TMethod::Bisection:
    case TMethod::Secant:
        break;
    }
    return true;
}

// The approximations of the steps that ran through, as the theory pages take them.
template <class Step>
void AddSteps(TTheory& theory, const std::vector<Step>& steps, bool lastFaulted, int digits) {
    const std::size_t done = steps.size() - (lastFaulted && !steps.empty() ? 1 : 0);
    for (std::size_t i = 0; i < done; ++i)
        theory.Add(Approximation(steps[i], digits));
}

// The last step's bound, the root's true error and every step's, from the theory.
void Theory(const TWholeSolution& s, TCompareRow& row) {
    const TSolveRequest& r = row.Request;
    TTheoryInput in;
    in.Method = row.Method;
    in.F = r.F;
    in.DF = r.DF;
    in.D2F = r.D2F;
    in.Digits = DigitsRule(r.E);
    in.Eps = ConvertNumber(r.E);
    // The ends as the first step has them: the tangent's choice tests them as typed.
    const bool rounded = row.Method != TMethod::Tangent;
    in.A = Number(r.A, in.Digits, rounded);
    if (row.Method == TMethod::Iteration)
        in.X0 = in.A;
    else
        in.B = Number(r.B, in.Digits, rounded);
    if (s.Start)
        in.X0 = s.Start->X0;
    TTheory theory(in);
    const bool faulted = !s.Fault.empty();
    if (s.Start)
        theory.Add(Approximation(*s.Start, in.Digits));
    AddSteps(theory, s.ChordSteps, faulted, in.Digits);
    AddSteps(theory, s.TangentSteps, faulted, in.Digits);
    AddSteps(theory, s.BisectionSteps, faulted, in.Digits);
    AddSteps(theory, s.IterationSteps, faulted, in.Digits);
    AddSteps(theory, s.SecantSteps, faulted, in.Digits);
    AddSteps(theory, s.CombinedSteps, faulted, in.Digits);
    const std::vector<TStepTheory> steps = theory.Steps();
    // The errors of a solution that did not end too: they show where it went.
    for (std::size_t i = s.Start ? 1 : 0; i < steps.size(); ++i)
        if (steps[i].Error)
            row.Errors.push_back(*steps[i].Error);
    if (!s.Ended || steps.empty())
        return;
    row.Bound = steps.back().Bound;
    if (const TEstimate& root = theory.Root(); root.Value)
        row.Error = std::fabs(ConvertNumber(s.Root) - *root.Value);
}

TCompareRow Row(const TCompareInput& in, TMethod method, int limit) {
    TCompareRow row;
    row.Method = method;
    row.Title = MethodTitle(method);
    try {
        if (!Request(in, row))
            return row;
        const std::optional<TWholeSolution> s = SolveWhole(row.Request, limit);
        if (!s) {
            row.Why = Tr("Comparison", "f(a) и f(b) одного знака: корень на [a; b] не отделён.");
            return row;
        }
        row.Steps = s->Steps;
        row.FValues = s->FValues;
        row.DFValues = s->DFValues;
        row.D2FValues = s->D2FValues;
        if (!s->Fault.empty())
            row.Why = Fill(Tr("Comparison", "Шаг %1: %2."),
                           {std::to_string(std::max(1, s->Steps)), s->Fault});
        else if (!s->Ended)
            row.Why =
                Fill(Tr("Comparison", "Не закончилось за %1 шагов."), {std::to_string(limit)});
        row.Root = s->Root;
        Theory(*s, row);
        if (s->Ended) {
            // |f| at the root; x − g(x) when the page gives only g.
            const std::string f = in.Page == TMethod::Iteration ? "x-(" + in.F + ")" : in.F;
            TEvaluatorTable table;
            try {
                if (const auto value = Evaluate(table, f, ConvertNumber(s->Root)))
                    row.Residual = std::fabs(*value);
            } catch (const EFault&) {
                // f has no value at the root: the column stays empty.
            }
        }
    } catch (const EFault& fault) {
        row.Why = fault.Message() + ".";
    }
    return row;
}

} // namespace

std::vector<TCompareRow> CompareMethods(const TCompareInput& input, int limit) {
    std::vector<TCompareRow> rows;
    for (const TMethod method : AllMethods)
        rows.push_back(Row(input, method, limit));
    return rows;
}
