/*
 * Turns an equation and the program's steps into the theory shown beside them: the conditions on
 * [a; b] (signs at the ends, whether f' and f'' keep their signs, m1, M1, M2, each method's own
 * checks), an error bound per step, a reference root ξ, each step's true error and the observed
 * order of convergence. TTheory holds the input and the steps added so far, and its TCache
 * memoizes what is derived from them. Conditions builds the base once, Steps computes theory only
 * for steps not yet cached, and Root searches once. Undo trims the cache to the steps left; Reword
 * discards it so every sentence is built again through Tr.
 */
#include "theory/Theory.h"

#include "derive/Derivative.h"
#include "faults/Faults.h"
#include "textcheck/DerivativeCheck.h"
#include "texts/NumberTexts.h"
#include "texts/Words.h"
#include "theory/Extremes.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// A derivative text, or why there is none.
struct TText {
    std::string Text;
    // As built by Derivatives and by the replacement in Conditions, Why is non-empty exactly when
    // Text is empty; callers test Why to decide whether a derivative exists.
    std::string Why;
};

// Callers pass the ends as min and max, so the text reads low to high even when a > b.
std::string Interval(double lo, double hi) {
    return "[" + ValueText(lo) + "; " + ValueText(hi) + "]";
}

// Without a SignChangeAt, Extremes leaves Sign at +1 or −1, so anything other than +1 gets the "<
// 0" wording.
std::string KeepsSignLine(const std::string& name, const TExtremes& e, const std::string& where) {
    if (!e.SignChangeAt)
        return Fill(e.Sign > 0 ? Tr("Theory", "%1 сохраняет знак на %2 (%1 > 0).")
                               : Tr("Theory", "%1 сохраняет знак на %2 (%1 < 0)."),
                    {name, where});
    return Fill(
        Tr("Theory", "%1 не сохраняет знак на %2: обращается в нуль или меняет знак около x ≈ %3."),
        {name, where, ValueText(*e.SignChangeAt)});
}

TEstimate Extreme(double value, double at) {
    return {value, at, ""};
}

// At is 0 and means nothing here; Why is the sentence shown in place of the number.
TEstimate Missing(const std::string& why) {
    return {std::nullopt, 0, why};
}

// A missing estimate prints as "name: reason", so the line stays readable when the value could not
// be found.
std::string EstimateLine(const std::string& name, const TEstimate& e) {
    if (!e.Value)
        return name + ": " + e.Why;
    return Fill(Tr("Theory", "%1 ≈ %2 при x ≈ %3"), {name, ValueText(*e.Value), ValueText(e.At)});
}

// "f'(x) = …" with where the derivative came from.
std::string DerivativeLine(const std::string& name, const std::string& text, bool typed) {
    // `typed` is decided by comparing the text with what was entered, so a typed derivative that
    // was replaced by the program's own shows as found by the program.
    return Fill(typed ? Tr("Theory", "%1(x) = %2 (как введена)")
                      : Tr("Theory", "%1(x) = %2 (найдена программой)"),
                {name, text});
}

std::string NotFoundLine(const std::string& name, const std::string& why) {
    return Fill(Tr("Theory", "%1(x) не найдена: %2"), {name, why});
}

// `value` with the relative margin that makes a bound of rounded arithmetic safe.
double Generous(double value) {
    // One part in a million on top, e.g. 0,0025 becomes 0,0025000025, to cover the rounding of the
    // double arithmetic that produced the bound.
    return value * (1 + 1e-6);
}

} // namespace

// Values show digits + 1 places, so half a unit of the last one is 0.5·10^−(digits+1): digits = 3
// gives 0,00005.
double HalfUnit(int digits) {
    return 0.5 * std::pow(10.0, -(digits + 1));
}

// Rounds a positive bound up to three significant digits so the shown bound never reads lower than
// the computed one. For 0,001234: floor(log10) = −3, scale = 10^5, ceil(123,4) = 124, giving
// 0,00124. If the division lands just below the value, one more unit is added. Zero, negatives and
// NaN pass through unrounded.
std::string BoundNumberText(double value) {
    if (!(value > 0))
        return GeneralNumberText(value);
    const double scale = std::pow(10.0, 2 - std::floor(std::log10(value)));
    double up = std::ceil(value * scale) / scale;
    if (up < value)
        up = (std::ceil(value * scale) + 1) / scale;
    return GeneralNumberText(up);
}

std::string ValueText(double value) {
    return ShortNumberText(value);
}

// ---------------------------------------------------------------------------

struct TTheory::TCache {
    // The evaluator table in which every function built from this cache's texts is evaluated; it
    // is replaced along with the cache in Reword.
    TEvaluatorTable Table;
    // Base, DF, D2F and TypedWrong are filled together by the first Conditions call; Steps reads
    // them and calls Conditions first if this is still false.
    bool HaveBase = false;
    TConditions Base;
    TText DF, D2F;
    // When set, the tangent and combined bounds are refused, because the program's steps were
    // computed with the typed derivatives.
    bool TypedWrong = false; // a typed derivative is not f's
    // Filled once by Root(), together with RootHow, and reused until the cache is dropped.
    std::optional<TEstimate> Root;
    std::string RootHow;
    // The approximation ξ was first sought near: kept when the texts are made
    // anew, so that the numbers stay the same.
    std::optional<double> RootNear;
    // The iteration's q over the span of x(0) and the approximations up to each step.
    struct TSpan {
        // Lo and Hi only grow as steps are added, since each span starts from the previous one.
        double Lo, Hi;         // x(0) and the approximations
        double WideLo, WideHi; // with the neighbourhood where ξ lies
        TEstimate Q;
    };
    // One entry per iteration step, in step order; Undo trims it to the number of steps left.
    std::vector<TSpan> Spans;
    // The theory of the first Steps.size() steps; Steps() computes only the entries from there to
    // steps_.size().
    std::vector<TStepTheory> Steps;

    double F(const std::string& text, double x) { return TextFunction(Table, text)(x); }
};

// Nothing is computed here; the cache stays empty until Conditions, Steps or Root is first called.
TTheory::TTheory(TTheoryInput input)
    : input_(std::move(input)), cache_(std::make_unique<TCache>()) {}

TTheory::~TTheory() = default;

// Only records the step; its bounds are computed by the next Steps call.
void TTheory::Add(const TApproximation& step) {
    steps_.push_back(step);
}

// The fresh cache recomputes every text, but the root search restarts from the same point, so ξ
// and the errors measured against it keep their numbers even if steps were added since.
void TTheory::Reword() {
    auto fresh = std::make_unique<TCache>();
    fresh->RootNear = cache_->RootNear;
    cache_ = std::move(fresh);
}

// Base conditions and the root found so far are kept; only the per-step entries past the remaining
// steps are dropped, so they are recomputed if steps are added again.
void TTheory::Undo() {
    if (steps_.empty())
        return;
    steps_.pop_back();
    if (cache_->Steps.size() > steps_.size())
        cache_->Steps.resize(steps_.size());
    if (cache_->Spans.size() > steps_.size())
        cache_->Spans.resize(steps_.size());
}

namespace {

// A short-lived bundle for the helpers below; it refers to the TTheory's input and its cache's
// table, which outlive it.
struct TContext {
    const TTheoryInput& In;
    TEvaluatorTable& Table;
    double H; // half a unit of the last shown place

    TFunctionOf Of(const std::string& text) { return TextFunction(Table, text); }
};

// f at x as a sentence piece, or why not.
std::optional<double> ValueAt(TContext& c, const std::string& text, double x, std::string& why,
                              const std::string& name) {
    try {
        return c.Of(text)(x);
    } catch (const std::exception& fault) {
        why = NotComputedAt(name, x, fault);
        return std::nullopt;
    }
}

// A typed derivative is taken as given here; checking it against f is left to Conditions.
// Otherwise both orders are derived from f and the one asked for is kept, with the deriver's
// reason when it found none.
TText Derivatives(const TTheoryInput& in, bool second) {
    const std::string& typed = second ? in.D2F : in.DF;
    if (!typed.empty())
        return {typed, ""};
    const TDerivatives d = DeriveTwice(in.F);
    const TDerivative& one = second ? d.Second : d.First;
    if (!one.Found())
        return {"", one.Reason};
    return {one.Text, ""};
}

// The conditions every method on [a; b] shares: the signs at the ends, f' and
// f'' keeping their signs, m1, M1 and M2.
void IntervalConditions(TContext& c, TConditions& k, const TText& df, const TText& d2f) {
    // a and b may come in either order; Extremes accepts either, and only the sentence uses min
    // and max.
    const double a = c.In.A, b = c.In.B;
    const std::string where = Interval(std::min(a, b), std::max(a, b));
    k.Lines.push_back(Fill(Tr("Theory", "f(x) = %1 на %2"), {c.In.F, where}));
    std::string why;
    const auto fa = ValueAt(c, c.In.F, a, why, "f");
    // f(b) is evaluated only when f(a) has a value, so `why` names the end that failed.
    const auto fb = fa ? ValueAt(c, c.In.F, b, why, "f") : std::nullopt;
    if (fa && fb) {
        // Strict signs: an end where f is exactly 0 gives false and takes the "= 0" wording below.
        k.SignChange = (*fa < 0 && *fb > 0) || (*fa > 0 && *fb < 0);
        const std::string pattern =
            *k.SignChange
                ? Tr("Theory",
                     "f(a)·f(b) = %1 · %2 < 0: на концах разные знаки, корень на отрезке есть.")
            : *fa == 0 || *fb == 0
                ? Tr("Theory", "f(a)·f(b) = %1 · %2 = 0: корень на конце отрезка.")
                : Tr("Theory",
                     "f(a)·f(b) = %1 · %2 > 0: знаки на концах одинаковы, корень не гарантирован.");
        k.Lines.push_back(Fill(pattern, {ValueText(*fa), ValueText(*fb)}));
    } else {
        k.Lines.push_back(why);
    }
    if (!df.Why.empty()) {
        k.Lines.push_back(NotFoundLine("f'", df.Why));
        // Without f', m1 and M1 are both missing, and every bound that needs them is refused with
        // this reason.
        k.M1Min = k.M1Max = Missing(Fill(Tr("Theory", "нет %1"), {"f'"}));
    } else {
        k.Lines.push_back(DerivativeLine("f'", df.Text, df.Text == c.In.DF));
        const TExtremes e = Extremes(c.Of(df.Text), a, b, "f'");
        if (!e.Why.empty()) {
            k.M1Min = k.M1Max = Missing(e.Why);
            k.Lines.push_back(e.Why);
        } else {
            // Left empty when f' is missing or has no value somewhere; later checks read it with
            // value_or(false), so unknown counts as not keeping the sign.
            k.FirstKeepsSign = !e.SignChangeAt;
            k.Lines.push_back(
                KeepsSignLine("f'", e, where) +
                (e.SignChangeAt ? "" : " " + Tr("Theory", "Корень на отрезке единственный.")));
            // A zero of f' makes m1 zero: m1 is then reported missing so no bound divides by it,
            // while M1 is still given.
            k.M1Min = e.SignChangeAt
                          ? Missing(Fill(Tr("Theory", "f' обращается в нуль около x ≈ %1: m1 = 0, "
                                                      "оценки с делением на m1 неприменимы."),
                                         {ValueText(*e.SignChangeAt)}))
                          : Extreme(e.MinAbs, e.MinAt);
            k.M1Max = Extreme(e.MaxAbs, e.MaxAt);
            k.Lines.push_back(EstimateLine("m1 = min|f'|", k.M1Min));
            k.Lines.push_back(EstimateLine("M1 = max|f'|", k.M1Max));
        }
    }
    if (!d2f.Why.empty()) {
        k.Lines.push_back(NotFoundLine("f''", d2f.Why));
        k.M2Max = Missing(Fill(Tr("Theory", "нет %1"), {"f''"}));
    } else {
        k.Lines.push_back(DerivativeLine("f''", d2f.Text, d2f.Text == c.In.D2F));
        const TExtremes e = Extremes(c.Of(d2f.Text), a, b, "f''");
        if (!e.Why.empty()) {
            k.M2Max = Missing(e.Why);
            k.Lines.push_back(e.Why);
        } else {
            k.SecondKeepsSign = !e.SignChangeAt;
            k.Lines.push_back(KeepsSignLine("f''", e, where));
            k.M2Max = Extreme(e.MaxAbs, e.MaxAt);
            k.Lines.push_back(EstimateLine("M2 = max|f''|", k.M2Max));
        }
    }
    // 257 is the 256 sample spacings of Extremes plus the closing end.
    k.Lines.push_back(Tr("Theory", "Значения m1, M1, M2 оценены по 257 точкам отрезка с уточнением "
                                   "золотым сечением: это оценки, а не точные значения."));
}

// f(x)·f''(x) at x as a sentence; empty value when it cannot be computed.
std::optional<double> FourierProduct(TContext& c, const TText& d2f, double x, std::string& text) {
    // `text` is set on every path: the product sentence or the reason it is missing.
    if (!d2f.Why.empty()) {
        text = NotFoundLine("f''", d2f.Why);
        return std::nullopt;
    }
    std::string why;
    const auto f = ValueAt(c, c.In.F, x, why, "f");
    const auto f2 = f ? ValueAt(c, d2f.Text, x, why, "f''") : std::nullopt;
    if (!f2) {
        text = why;
        return std::nullopt;
    }
    const double product = *f * *f2;
    text = "f(" + ValueText(x) + ")·f''(" + ValueText(x) + ") = " + ValueText(*f) + " · " +
           ValueText(*f2) + " = " + ValueText(product);
    return product;
}

// ----- Each method's own conditions

void ChordConditions(TContext& c, TConditions& k, const TText& df, const TText& d2f) {
    // Chord's fixed end is the one where f·f'' > 0 while the other end's product is not positive;
    // e.g. products 2 and −1 fix a, both positive fix neither.
    IntervalConditions(c, k, df, d2f);
    std::string ta, tb;
    const auto pa = FourierProduct(c, d2f, c.In.A, ta);
    const auto pb = FourierProduct(c, d2f, c.In.B, tb);
    if (!pa || !pb) {
        k.Lines.push_back(
            Fill(Tr("Theory", "Неподвижный конец хорд не определён: %1"), {pa ? tb : ta}));
        return;
    }
    if (*pa > 0 && *pb <= 0)
        k.FixedEnd = c.In.A;
    else if (*pb > 0 && *pa <= 0)
        k.FixedEnd = c.In.B;
    if (k.FixedEnd)
        k.Lines.push_back(Fill(Tr("Theory", "Неподвижный конец хорд d = %1: %2 > 0."),
                               {ValueText(*k.FixedEnd), *k.FixedEnd == c.In.A ? ta : tb}));
    else
        k.Lines.push_back(
            Fill(Tr("Theory", "Ни один конец не подходит как неподвижный: %1; %2."), {ta, tb}));
    // Said only when f'' is known to change its sign, not when its sign is unknown.
    if (k.SecondKeepsSign && !*k.SecondKeepsSign)
        k.Lines.push_back(
            Tr("Theory", "f'' меняет знак: неподвижный конец по теории не гарантирован."));
}

// The secant: the interval of x(0) and x(1), where m1 is found for its bound.
void SecantConditions(TContext& c, TConditions& k, const TText& df, const TText& d2f) {
    // For the secant, the input's A and B hold x(0) and x(1), so the shared conditions, m1
    // included, are found on the interval between them.
    IntervalConditions(c, k, df, d2f);
    k.Lines.push_back(Tr("Theory",
                         "Оценка секущих |x(n) − ξ| ≤ |f(x(n))|/m1 верна, пока корень и x(n) "
                         "лежат на отрезке между x(0) и x(1), где найдено m1."));
}

// The combined method brackets the root while f' and f'' keep their signs;
// the tangent starts from the end where f·f'' > 0.
void CombinedConditions(TContext& c, TConditions& k, const TText& df, const TText& d2f) {
    IntervalConditions(c, k, df, d2f);
    std::string ta, tb;
    const auto pa = FourierProduct(c, d2f, c.In.A, ta);
    const auto pb = FourierProduct(c, d2f, c.In.B, tb);
    // The tangent end is chosen only when the two products differ in sign; an end with a zero
    // product counts as non-positive.
    if (pa && pb && (*pa > 0) != (*pb > 0))
        k.FixedEnd = *pa > 0 ? c.In.A : c.In.B;
    if (k.FixedEnd)
        k.Lines.push_back(Fill(
            Tr("Theory", "Касательная проводится из конца %1: %2 > 0; хорда — с другого конца."),
            {ValueText(*k.FixedEnd), *k.FixedEnd == c.In.A ? ta : tb}));
    else
        k.Lines.push_back(
            Fill(Tr("Theory", "Конец для касательной не определён: %1."), {pa && pb ? ta + "; " + tb
                                                                           : pa     ? tb
                                                                                    : ta}));
    // Unknown signs count as not kept, so a missing f' or f'' gives the warning.
    k.Lines.push_back(
        k.FirstKeepsSign.value_or(false) && k.SecondKeepsSign.value_or(false)
            ? Tr("Theory",
                 "f' и f'' сохраняют знак: корень на каждом шаге лежит между новыми a и b.")
            : Tr("Theory",
                 "f' или f'' не сохраняет знак: вилка [a; b] вокруг корня не гарантирована."));
}

void TangentConditions(TContext& c, TConditions& k, const TText& df, const TText& d2f) {
    IntervalConditions(c, k, df, d2f);
    std::string text;
    // Only x(0) is checked; a and b serve for m1 and M2.
    const auto p = FourierProduct(c, d2f, c.In.X0, text);
    if (!p) {
        k.Lines.push_back(Fill(Tr("Theory", "Условие для x(0) не проверено: %1"), {text}));
        return;
    }
    // Set only when the product could be computed; otherwise StartHolds stays unknown.
    k.StartHolds = *p > 0;
    k.Lines.push_back(
        Fill(*p > 0 ? Tr("Theory", "x(0) = %1: %2 > 0: условие сходимости для x(0) выполнено.")
                    : Tr("Theory", "x(0) = %1: %2 ≤ 0: условие f(x0)·f''(x0) > 0 не "
                                   "выполнено, сходимость с этого x(0) не гарантирована."),
             {ValueText(c.In.X0), text}));
}

// The steps until the width |a − b|, halved at every step, is within 2e.
int ProgramBisectionSteps(double a, double b, double eps) {
    // Counts the program's own stop rule. For |b − a| = 1, e = 0,1: widths 1, 0,5, 0,25 exceed
    // 0,2, the next 0,125 does not, giving step 4. The cap bounds the loop for extreme inputs.
    long double w = std::fabs(static_cast<long double>(a) - b);
    int k = 1;
    while (w > 2.0L * eps && k < 100000) {
        w /= 2;
        ++k;
    }
    return k;
}

void BisectionConditions(TContext& c, TConditions& k, const TText& df, const TText& d2f) {
    IntervalConditions(c, k, df, d2f);
    const double w = std::fabs(c.In.B - c.In.A);
    if (!(c.In.Eps > 0) || !(w > 0)) {
        k.Lines.push_back(
            Tr("Theory", "Априорное число шагов не определено: нужны b ≠ a и e > 0."));
        return;
    }
    // For |b − a| = 1, e = 0,001: log2(1000) ≈ 9,97, so n = 10; a width already within e gives 0,
    // not a negative count.
    const double n = std::log2(w / c.In.Eps);
    k.AprioriSteps = std::max(0, static_cast<int>(std::ceil(n)));
    k.Lines.push_back(
        Fill(Tr("Theory", "Априорное число шагов: n ≥ log2((b − a)/e) = log2(%1/%2) ≈ %3, то "
                          "есть n = %4."),
             {ValueText(w), ValueText(c.In.Eps), ValueText(n), std::to_string(*k.AprioriSteps)}));
    k.Lines.push_back(
        Fill(Tr("Theory", "Программа остановится по |a − b| ≤ 2e на шаге %1 (раньше, если f(c) "
                          "округлится до 0) и возьмёт середину c."),
             {std::to_string(ProgramBisectionSteps(c.In.A, c.In.B, c.In.Eps))}));
}

// For the iteration F holds g, and `dg` is the derivative derived from it, that is g'; no second
// derivative is used.
void IterationConditions(TContext& c, TConditions& k, const TText& dg, const TText&) {
    k.Lines.push_back("x = g(x), g(x) = " + c.In.F + ", x(0) = " + ValueText(c.In.X0));
    k.Lines.push_back(dg.Why.empty() ? DerivativeLine("g'", dg.Text, false)
                                     : NotFoundLine("g'", dg.Why));
}

} // namespace

// ---------------------------------------------------------------------------

TConditions TTheory::Conditions() {
    TCache& cache = *cache_;
    TContext c{input_, cache.Table, HalfUnit(input_.Digits)};
    // Everything from here to HaveBase = true depends only on the input, so it runs once per
    // cache.
    if (!cache.HaveBase) {
        // The iteration needs no f'', and its typed derivatives are not checked against g.
        const bool iteration = input_.Method == TMethod::Iteration;
        cache.DF = Derivatives(input_, false);
        cache.D2F = iteration ? TText{"", Tr("Theory", "не нужна")} : Derivatives(input_, true);
        TConditions& k = cache.Base;
        // A typed derivative that is not f's would make m1, M1, M2 numbers of
        // some other function: f's own, derived, are taken instead.
        for (int order = 1; order <= 2 && !iteration; ++order) {
            const std::string& typed = order == 1 ? input_.DF : input_.D2F;
            if (typed.empty())
                continue;
            // CheckDerivative compares the typed text with f on [a; b] and returns the mismatch,
            // with its message, when they differ.
            const auto mismatch = CheckDerivative(input_.F, typed, order, input_.A, input_.B);
            if (!mismatch)
                continue;
            cache.TypedWrong = true;
            const TDerivatives own = DeriveTwice(input_.F);
            const TDerivative& d = order == 1 ? own.First : own.Second;
            k.Lines.push_back(
                Fill(d.Found() ? Tr("Theory", "Введённая %1 не производная f: %2. Дальше взята "
                                              "найденная программой.")
                               : Tr("Theory", "Введённая %1 не производная f: %2. Своей "
                                              "программа не нашла: %3"),
                     {order == 1 ? "f'" : "f''", mismatch->Message, d.Reason}));
            // When the program found none, the typed text stays in use and only TypedWrong records
            // the mismatch.
            if (d.Found())
                (order == 1 ? cache.DF : cache.D2F) = {d.Text, ""};
        }
        // Records the derivative texts finally used, after any replacement above.
        k.DF = cache.DF.Text;
        k.D2F = cache.D2F.Text;
        switch (input_.Method) {
        case TMethod::Chord:
            ChordConditions(c, k, cache.DF, cache.D2F);
            break;
        case TMethod::Tangent:
            TangentConditions(c, k, cache.DF, cache.D2F);
            break;
        case TMethod::Bisection:
            BisectionConditions(c, k, cache.DF, cache.D2F);
            break;
        case TMethod::Iteration:
            IterationConditions(c, k, cache.DF, cache.D2F);
            break;
        case TMethod::Secant:
            SecantConditions(c, k, cache.DF, cache.D2F);
            break;
        case TMethod::Combined:
            CombinedConditions(c, k, cache.DF, cache.D2F);
            break;
        }
        cache.HaveBase = true;
    }
    TConditions k = cache.Base;
    // What the steps so far tell.
    const std::vector<TStepTheory> steps = Steps();
    switch (input_.Method) {
    case TMethod::Chord:
        // The fixed end is held when every step has it exactly as its a or b; a single step that
        // moved it changes the verdict.
        if (k.FixedEnd && !steps_.empty()) {
            const double d = *k.FixedEnd;
            const bool kept =
                std::all_of(steps_.begin(), steps_.end(),
                            [d](const TApproximation& s) { return s.A == d || s.B == d; });
            if (kept)
                k.Lines.push_back(
                    Fill(Tr("Theory", "Шаги программы держат неподвижным тот же конец %1."),
                         {ValueText(d)}));
            else
                k.Lines.push_back(
                    Fill(Tr("Theory", "Шаги программы сдвинули конец %1: они держат неподвижным "
                                      "другой конец, и оценка хорд к ним неприменима."),
                         {ValueText(d)}));
        }
        break;
    case TMethod::Bisection:
        if (!steps_.empty())
            k.Lines.push_back(
                Fill(steps_.back().Stopped
                         ? Tr("Theory", "Программа сделала шагов: %1 (решение закончено).")
                         : Tr("Theory", "Программа сделала шагов: %1 (пока)."),
                     {std::to_string(steps_.back().N)}));
        break;
    case TMethod::Iteration:
        // After the Steps call above, the last span belongs to the last step.
        if (!cache.Spans.empty()) {
            const TCache::TSpan& span = cache.Spans.back();
            k.Q = span.Q;
            k.Lines.push_back(
                Fill(Tr("Theory", "%1 на отрезке %2 между x(0) и приближениями до x(%3) с "
                                  "окрестностью, где по оценке лежит корень; отрезок растёт "
                                  "с шагами, q — оценка по нему."),
                     {EstimateLine("q = max|g'(x)|", span.Q), Interval(span.WideLo, span.WideHi),
                      std::to_string(steps_.back().N)}));
            if (span.Q.Value) {
                const double q = *span.Q.Value;
                if (q < 1) {
                    k.Lines.push_back(Tr("Theory", "q < 1: на этом отрезке итерации сходятся."));
                    // |x(1) − x(0)| from the first step; with q = 0,5, e = 0,001 and d1 = 1, n =
                    // ln(0,0005)/ln 0,5 ≈ 10,97, so n = 11.
                    const double d1 = std::fabs(steps_.front().X - input_.X0);
                    if (q > 0 && d1 > 0 && input_.Eps > 0) {
                        const double n = std::log(input_.Eps * (1 - q) / d1) / std::log(q);
                        // At least one step, since n ≤ 0 when x(1) is already within e(1 − q) of
                        // x(0).
                        k.AprioriSteps = std::max(1, static_cast<int>(std::ceil(n)));
                        k.Lines.push_back(Fill(
                            Tr("Theory", "Априорное число шагов: n ≥ ln(e(1 − q)/|x1 − "
                                         "x0|)/ln q = ln(%1·%2/%3)/ln %4 ≈ %5, то есть n = %6."),
                            {ValueText(input_.Eps), ValueText(1 - q), ValueText(d1), ValueText(q),
                             ValueText(n), std::to_string(*k.AprioriSteps)}));
                    }
                } else {
                    k.Lines.push_back(Tr("Theory",
                                         "q ≥ 1: сходимость не гарантирована, априорное число "
                                         "шагов не определено."));
                }
            }
        }
        break;
    case TMethod::Tangent:
    case TMethod::Secant:
    case TMethod::Combined:
        break;
    }
    return k;
}

// ---------------------------------------------------------------------------

const TEstimate& TTheory::Root() {
    TCache& cache = *cache_;
    if (cache.Root)
        return *cache.Root;
    // The search point is fixed on first use at the last approximation, or x(0) with no steps, and
    // survives Reword.
    if (!cache.RootNear)
        cache.RootNear = steps_.empty() ? input_.X0 : steps_.back().X;
    const double near = *cache.RootNear;
    std::optional<double> root;
    if (input_.Method == TMethod::Iteration) {
        // x − g(x) around the last approximation, in widening windows.
        TFunctionOf g = TextFunction(cache.Table, input_.F);
        // The roots of x − g(x) are the fixed points of g.
        const TFunctionOf h = [g](double x) { return x - g(x); };
        // The first window reaches as far as x(0) from the point, at least half a unit; each
        // failed try widens it fourfold, so the twelfth reaches 4^11 times as far.
        double reach = std::max(std::fabs(near - input_.X0), HalfUnit(input_.Digits));
        for (int i = 0; i < 12 && !root; ++i, reach *= 4)
            root = NearestRoot(h, near - reach, near + reach, near);
        cache.RootHow =
            Tr("Theory", "ξ — корень x − g(x) = 0, найденный делением пополам до соседних чисел "
                         "double около последнего приближения.");
    } else {
        // Here the search stays inside [a; b]; for the secant those ends are x(0) and x(1).
        root = NearestRoot(TextFunction(cache.Table, input_.F), input_.A, input_.B, near);
        cache.RootHow =
            Tr("Theory", "ξ — корень f на [a; b], найденный делением пополам до соседних чисел "
                         "double (ближайший к последнему приближению).");
    }
    // Both Value and At hold the root.
    if (root)
        cache.Root = Extreme(*root, *root);
    else
        cache.Root =
            Missing(Tr("Theory", "Опорный корень не найден: f не меняет знак или не вычисляется "
                                 "около приближений."));
    return *cache.Root;
}

std::string TTheory::RootMethod() const {
    return cache_->RootHow;
}

namespace {

struct TBoundParts {
    double Textbook;
    double Share;
};

// The stated bound: "formula = numbers = value + rounding = total".
void SetBound(TStepTheory& t, const std::string& formula, const std::string& numbers,
              TBoundParts parts, int digits) {
    // Bound is the total with the Generous margin; the text shows the textbook part rounded up,
    // and the rounding share and the total only when the share is positive.
    t.Textbook = parts.Textbook;
    t.Share = parts.Share;
    t.Bound = Generous(parts.Textbook + parts.Share);
    t.BoundText = formula + " = " + numbers + " = " + BoundNumberText(parts.Textbook);
    if (parts.Share > 0)
        t.BoundText += Fill(
            Tr("Theory", "; с долей округления (числа шагов округлены до %1 знаков) %2: %3"),
            {std::to_string(digits + 1), BoundNumberText(parts.Share), BoundNumberText(*t.Bound)});
}

// |x(n) − ξ| ≤ |f(x(n))|/m1 with f at the shown x(n), where m1 holds: between
// x(0) and x(1), with the root there. The rounding has no share in it.
void SecantBound(TContext& c, const TConditions& k, const TApproximation& s, TStepTheory& t) {
    // lo and hi are x(0) and x(1). The checks run in order: m1 exists, f changes sign between
    // them, x(n) lies between them, f has a value at x(n); the first that fails gives the
    // sentence.
    const double lo = std::min(c.In.A, c.In.B), hi = std::max(c.In.A, c.In.B);
    std::string why;
    if (!k.M1Min.Value)
        t.BoundText = Fill(Tr("Theory", "Оценка секущих неприменима: %1"), {k.M1Min.Why});
    else if (!k.SignChange.value_or(false))
        t.BoundText =
            Tr("Theory", "Оценка секущих неприменима: f(x(0)) и f(x(1)) одного знака, корень "
                         "между ними не гарантирован.");
    else if (s.X < lo || s.X > hi)
        t.BoundText =
            Tr("Theory", "Оценка секущих неприменима: x(n) вне отрезка между x(0) и x(1), где "
                         "найдено m1.");
    else if (const auto f = ValueAt(c, c.In.F, s.X, why, "f"))
        SetBound(t, "|x(n) − ξ| ≤ |f(x(n))|/m1",
                 ValueText(std::fabs(*f)) + "/" + ValueText(*k.M1Min.Value),
                 {std::fabs(*f) / *k.M1Min.Value, 0}, c.In.Digits);
    else
        t.BoundText = why;
}

} // namespace

std::vector<TStepTheory> TTheory::Steps() {
    TCache& cache = *cache_;
    TContext c{input_, cache.Table, HalfUnit(input_.Digits)};
    // Conditions calls Steps once HaveBase is set, so on a first call that inner Steps fills
    // cache.Steps for every step, and this loop, whose start index is read after the return, finds
    // nothing left to do.
    if (!cache.HaveBase)
        Conditions();
    const TConditions& k = cache.Base;
    const bool iteration = input_.Method == TMethod::Iteration;
    const double h = c.H;
    // Only steps added since the last call are computed; earlier entries stay as cached.
    for (std::size_t i = cache.Steps.size(); i < steps_.size(); ++i) {
        const TApproximation& s = steps_[i];
        TStepTheory t;
        t.N = s.N;
        t.X = s.X;
        // The iteration's q over x(0) and the approximations up to this one,
        // and the neighbourhood of x(n) where the bound puts ξ.
        TEstimate q = Missing(Fill(Tr("Theory", "нет %1"), {"g'"}));
        if (iteration) {
            // The first span starts as the single point x(0) with no q; the Why of that empty
            // estimate is never shown, since the reuse test below requires a cached span.
            TCache::TSpan span{input_.X0, input_.X0, input_.X0, input_.X0, Missing("")};
            if (!cache.Spans.empty())
                span = cache.Spans.back();
            const TCache::TSpan before = span;
            span.Lo = std::min(span.Lo, s.X);
            span.Hi = std::max(span.Hi, s.X);
            span.WideLo = span.Lo;
            span.WideHi = span.Hi;
            // The last q still holds where its interval covers this one's
            // and is not much wider: a converging iteration asks no more.
            const double reach = before.Q.Value && *before.Q.Value < 1 && s.Step
                                     ? (*before.Q.Value * *s.Step + s.Drift) / (1 - *before.Q.Value)
                                     : 0;
            const double needLo = std::min(span.Lo, s.X - reach),
                         needHi = std::max(span.Hi, s.X + reach);
            // The last q is reused when its interval covers what this step needs and is at most
            // twice as wide, so q does not change from step to step while the iteration converges.
            if (!cache.Spans.empty() && before.Q.Value && *before.Q.Value < 1 &&
                before.WideLo <= needLo && needHi <= before.WideHi &&
                before.WideHi - before.WideLo <= 2 * (needHi - needLo)) {
                span.WideLo = before.WideLo;
                span.WideHi = before.WideHi;
                span.Q = before.Q;
            } else if (!cache.DF.Why.empty()) {
                span.Q = Missing(NotFoundLine("g'", cache.DF.Why));
            } else {
                const TFunctionOf dg = c.Of(cache.DF.Text);
                TExtremes e = Extremes(dg, span.Lo, span.Hi, "g'");
                // Up to three widenings: while the estimate is below 1, the neighbourhood of x(n)
                // given by the new q is added to the interval and q is found again; it stops once
                // the neighbourhood fits, q reaches 1 or g' has no value.
                for (int widen = 0; widen < 3 && e.Why.empty() && e.MaxAbs < 1 && s.Step; ++widen) {
                    const double around = (e.MaxAbs * *s.Step + s.Drift) / (1 - e.MaxAbs);
                    if (s.X - around >= span.WideLo && s.X + around <= span.WideHi)
                        break;
                    span.WideLo = std::min(span.WideLo, s.X - around);
                    span.WideHi = std::max(span.WideHi, s.X + around);
                    e = Extremes(dg, span.WideLo, span.WideHi, "g'");
                }
                span.Q = e.Why.empty() ? Extreme(e.MaxAbs, e.MaxAt) : Missing(e.Why);
            }
            cache.Spans.push_back(span);
            q = span.Q;
        }
        const std::string dx = s.Step ? ValueText(*s.Step) : "";
        switch (input_.Method) {
        case TMethod::Chord: {
            std::optional<double> step = s.Step;
            // Step 1: x(0) is the end that moves.
            if (!step && k.FixedEnd && (s.A == *k.FixedEnd || s.B == *k.FixedEnd))
                step = std::fabs(s.X - (s.A == *k.FixedEnd ? s.B : s.A));
            if (!k.M1Min.Value || !k.M1Max.Value)
                t.BoundText = Fill(Tr("Theory", "Оценка хорд неприменима: %1"),
                                   {k.M1Min.Value ? k.M1Max.Why : k.M1Min.Why});
            else if (!k.FixedEnd || !(s.A == *k.FixedEnd || s.B == *k.FixedEnd))
                t.BoundText =
                    Tr("Theory", "Оценка хорд неприменима: шаг не держит неподвижным конец d с "
                                 "f(d)·f''(d) > 0.");
            else if (step) {
                const double m1 = *k.M1Min.Value, M1 = *k.M1Max.Value;
                SetBound(t, "|x(n) − ξ| ≤ (M1 − m1)/m1 · |x(n) − x(n−1)|",
                         "(" + ValueText(M1) + " − " + ValueText(m1) + ")/" + ValueText(m1) +
                             " · " + ValueText(*step),
                         {(M1 - m1) / m1 * *step, M1 / m1 * s.Drift}, input_.Digits);
            }
            break;
        }
        case TMethod::Tangent: {
            // x(0), the start, has no previous approximation and so no bound.
            if (s.N == 0)
                break;
            const double lo = std::min(input_.A, input_.B), hi = std::max(input_.A, input_.B);
            if (cache.TypedWrong)
                t.BoundText = Tr("Theory", "Оценка касательных неприменима: шаги идут по введённым "
                                           "производным, а они не производные f.");
            else if (!k.M1Min.Value || !k.M2Max.Value)
                t.BoundText = Fill(Tr("Theory", "Оценка касательных неприменима: %1"),
                                   {k.M1Min.Value ? k.M2Max.Why : k.M1Min.Why});
            else if (s.X < lo || s.X > hi)
                t.BoundText =
                    Tr("Theory", "Оценка касательных неприменима: x(n) вне [a; b], где найдены m1 "
                                 "и M2.");
            else if (s.Step) {
                const double m1 = *k.M1Min.Value, M2 = *k.M2Max.Value, d = *s.Step;
                const double factor = M2 / (2 * m1);
                SetBound(t, "|x(n) − ξ| ≤ M2/(2m1) · (x(n) − x(n−1))²",
                         ValueText(M2) + "/(2·" + ValueText(m1) + ") · " + dx + "²",
                         {factor * d * d, factor * (2 * d * s.Drift + s.Drift * s.Drift) + s.Drift},
                         input_.Digits);
            }
            break;
        }
        case TMethod::Bisection: {
            const double w = std::fabs(s.B - s.A);
            double share = s.Drift;
            if (s.ZeroShown)
                share += k.M1Min.Value && *k.M1Min.Value > 0 ? h / *k.M1Min.Value : 0;
            SetBound(t, "|c(n) − ξ| ≤ (b(n) − a(n))/2", ValueText(w) + "/2", {w / 2, share},
                     input_.Digits);
            // Without a positive m1 that distance cannot be bounded, so the sentence warns
            // instead.
            if (s.ZeroShown && !(k.M1Min.Value && *k.M1Min.Value > 0))
                t.BoundText =
                    Fill(Tr("Theory", "%1 (f было показано как 0: корень может лежать чуть вне "
                                      "отрезка)"),
                         {t.BoundText});
            break;
        }
        case TMethod::Iteration:
            if (!q.Value)
                t.BoundText = Fill(Tr("Theory", "Оценка итераций неприменима: %1"), {q.Why});
            else if (*q.Value >= 1)
                t.BoundText = Tr("Theory", "Оценка итераций неприменима: q ≥ 1.");
            else if (s.Step) {
                const double qq = *q.Value;
                SetBound(t, "|x(n) − ξ| ≤ q/(1 − q) · |x(n) − x(n−1)|",
                         ValueText(qq) + "/(1 − " + ValueText(qq) + ") · " + dx,
                         {qq / (1 - qq) * *s.Step, s.Drift / (1 - qq)}, input_.Digits);
            }
            break;
        case TMethod::Secant:
            SecantBound(c, k, s, t);
            break;
        case TMethod::Combined: {
            const double w = std::fabs(s.B - s.A);
            if (cache.TypedWrong)
                t.BoundText =
                    Tr("Theory", "Вилка не гарантирована: шаги идут по введённым производным, а "
                                 "они не производные f.");
            else if (!k.FirstKeepsSign.value_or(false) || !k.SecondKeepsSign.value_or(false))
                t.BoundText =
                    Tr("Theory", "Вилка не гарантирована: f' или f'' не сохраняет знак на [a; b].");
            else
                SetBound(t, "|x(n) − ξ| ≤ |b(n) − a(n)|/2", ValueText(w) + "/2", {w / 2, s.Drift},
                         input_.Digits);
            break;
        }
        }
        // Every method: |f(x(n))|/m1, with f at the shown x(n) in full precision.
        std::string why;
        if (iteration) {
            const auto g = ValueAt(c, input_.F, s.X, why, "g");
            if (g && q.Value && *q.Value < 1) {
                // The residual |x(n) − g(x(n))| bounds the error by r/(1 − q) when g contracts
                // with q < 1 around x(n) and ξ.
                const double r = std::fabs(s.X - *g);
                t.ResidualBound = Generous(r / (1 - *q.Value));
                t.ResidualText = "|x(n) − ξ| ≤ |x(n) − g(x(n))|/(1 − q) = " + ValueText(r) + "/" +
                                 ValueText(1 - *q.Value) + " = " +
                                 BoundNumberText(*t.ResidualBound);
            } else {
                t.ResidualText =
                    g ? Tr("Theory", "Оценка через невязку неприменима: нет q < 1.") : why;
            }
        } else if (input_.Method == TMethod::Secant) {
            // The secant's own bound is this one.
            t.ResidualBound = t.Bound;
        } else if (!k.M1Min.Value) {
            t.ResidualText =
                Fill(Tr("Theory", "Оценка |f(x(n))|/m1 неприменима: %1"), {k.M1Min.Why});
        } else if (const auto f = ValueAt(c, input_.F, s.X, why, "f")) {
            const double m1 = *k.M1Min.Value;
            t.ResidualBound = Generous(std::fabs(*f) / m1);
            t.ResidualText = "|x(n) − ξ| ≤ |f(x(n))|/m1 = " + ValueText(std::fabs(*f)) + "/" +
                             ValueText(m1) + " = " + BoundNumberText(*t.ResidualBound);
        } else {
            t.ResidualText = why;
        }
        // A note appears only when the bound and the program's stop test disagree about e;
        // agreement leaves Note empty.
        if (t.Bound && input_.Eps > 0) {
            if (*t.Bound <= input_.Eps && !s.Stopped)
                t.Note = Tr("Theory", "Оценка уже меньше e, а проверка остановки продолжает шаги.");
            else if (*t.Bound > input_.Eps && s.Stopped)
                t.Note =
                    Tr("Theory", "Проверка остановки закончила решение, а оценка ещё больше e.");
        }
        cache.Steps.push_back(t);
    }
    // Errors and orders are worked out on a copy at each call, so they follow the root found now
    // while cache.Steps keeps only the bounds.
    std::vector<TStepTheory> result = cache.Steps;
    // Found after the steps; on its first call this fixes the search point at the last
    // approximation.
    const TEstimate& root = Root();
    for (TStepTheory& t : result)
        if (root.Value)
            t.Error = std::fabs(t.X - *root.Value);
    // p(n) = ln(e(n+1)/e(n)) / ln(e(n)/e(n−1)).
    for (std::size_t n = 1; n + 1 < result.size(); ++n) {
        const auto& e0 = result[n - 1].Error;
        const auto& e1 = result[n].Error;
        const auto& e2 = result[n + 1].Error;
        if (e0 && e1 && e2 && *e0 > 0 && *e1 > 0 && *e2 > 0 && *e1 != *e0)
            result[n].Order = std::log(*e2 / *e1) / std::log(*e1 / *e0);
    }
    return result;
}
