/*
 * Makes seeded sets of root-finding exercises. A TDice seeded from the request draws an equation
 * of the asked kind as text, then a shuffled list of intervals. Each interval where f changes sign
 * goes through Applies (the theory's conditions), then Fill (the method's solve request, with
 * derivatives or g(x) and x(0)), then FillKey (a whole solution checked against a halved root).
 * The first interval that passes all three makes a variant. Every random choice comes from the one
 * dice in a fixed order of draws, so one request always gives one set; a method-and-equation key
 * stops an equation repeating for a method.
 */
#include "variants/Variants.h"

#include "derive/Derivative.h"
#include "textcheck/TextCheck.h"
#include "texts/NumberTexts.h"
#include "texts/Words.h"
#include "theory/Extremes.h"
#include "theory/Theory.h"

#include <cmath>
#include <random>
#include <set>

namespace {

// Small numbers from the seed. The engine's sequence is the same on every
// machine; the standard's distributions are not, so none is used.
class TDice {
  public:
    // The engine is seeded once per set and every Pick advances it, so adding, removing or
    // reordering any draw changes every later equation and interval for that seed.
    explicit TDice(std::uint32_t seed) : engine_(seed) {}
    int Pick(int lo, int hi) {
        // The result lies in [lo; hi], both ends included, and hi ≥ lo is needed: Pick(-9, 9)
        // takes the engine's output modulo 19 and adds -9.
        return lo + static_cast<int>(engine_() % static_cast<std::uint32_t>(hi - lo + 1));
    }
    int Sign() { return Pick(0, 1) ? 1 : -1; }

  private:
    std::mt19937 engine_;
};

// A term of a sum: its sign (none before the first, positive term), the
// coefficient unless it is 1, and the body ("x^2", "x", "" for a number).
std::string Term(int coefficient, const std::string& body, bool first) {
    // A zero coefficient drops the whole term, so a polynomial can lack middle powers.
    if (coefficient == 0)
        return "";
    std::string text = coefficient < 0 ? "-" : first ? "" : "+";
    const int size = std::abs(coefficient);
    if (body.empty())
        return text + std::to_string(size);
    // Examples: Term(-1, "x", false) gives "-x", Term(3, "x^2", false) gives "+3*x^2", Term(5, "",
    // false) gives "+5".
    return text + (size == 1 ? "" : std::to_string(size) + "*") + body;
}

std::string Polynomial(TDice& dice) {
    // The leading coefficient, 1 to 3, is positive, so the first term needs no sign. Example:
    // degree 3 with draws 2, 0, -1, 5 gives "2*x^3-x+5".
    const int degree = dice.Pick(3, 4);
    std::string text = Term(dice.Pick(1, 3), "x^" + std::to_string(degree), true);
    for (int k = degree - 1; k >= 0; --k) {
        const std::string body = k == 0 ? "" : k == 1 ? "x" : "x^" + std::to_string(k);
        text += Term(dice.Pick(-9, 9), body, false);
    }
    return text;
}

// Equations in which lg or ln meet a polynomial part; p, q, r small integers.
std::string Logarithmic(TDice& dice) {
    const std::string log = dice.Pick(0, 1) ? "lg" : "ln";
    // All three are drawn before the form is picked, even for forms that use fewer, so every call
    // takes the same number of draws.
    const int p = dice.Pick(1, 5), q = dice.Pick(1, 9), r = dice.Pick(2, 4);
    switch (dice.Pick(0, 4)) {
    case 0:
        return "x*" + log + "(x)" + Term(-q, "", false);
    case 1:
        return log + "(x)" + Term(p, "x", false) + Term(-q, "", false);
    case 2:
        return Term(p, "x", true) + "-" + log + "(x+" + std::to_string(r) + ")" + Term(-q, "", false);
    case 3:
        // Term puts the coefficient before the whole log call: p = 3, q = 2 with ln gives
        // "x^2-3*ln(x)-2".
        return "x^2" + Term(-p, log + "(x)", false) + Term(-q, "", false);
    default:
        return log + "(x+" + std::to_string(q) + ")-x/" + std::to_string(r);
    }
}

// Equations in which sin or cos meet a polynomial part.
std::string Trigonometric(TDice& dice) {
    const std::string trig = dice.Pick(0, 1) ? "sin" : "cos";
    const int p = dice.Pick(2, 5), q = dice.Pick(1, 5);
    switch (dice.Pick(0, 3)) {
    case 0:
        return "x" + Term(-1, trig + "(x)/" + std::to_string(p), false);
    case 1:
        return Term(p, "x", true) + "-" + trig + "(x)" + Term(-q, "", false);
    case 2:
        // The constant is -q·p, somewhere from -2 to -25.
        return "x^3+" + trig + "(x)" + Term(-q * p, "", false);
    default:
        return "x^2-" + trig + "(x)" + Term(-q, "", false);
    }
}

std::string Equation(TVariantKind kind, TDice& dice) {
    switch (kind) {
    case TVariantKind::Polynomial:
        return Polynomial(dice);
    case TVariantKind::Logarithmic:
        return Logarithmic(dice);
    case TVariantKind::Trigonometric:
        // Trigonometric leaves the switch, so the return below also serves any unlisted value.
        break;
    }
    return Trigonometric(dice);
}

bool Sound(const std::string& text) {
    // An empty text is rejected before CheckText sees it.
    return !text.empty() && CheckText(text).Sound();
}

// Whether the chord's conditions hold for `f` on [a; b]: a change of sign,
// f' and f'' keeping theirs, m1 > 0. Returns the conditions when they do.
std::optional<TConditions> Applies(const std::string& f, double a, double b,
                                   const TVariantRequest& request) {
    TTheoryInput input;
    input.F = f;
    input.A = a;
    input.B = b;
    // The tolerance goes in both as a number and through DigitsRule on the typed text, the same
    // rule the main window applies before solving.
    input.Eps = ConvertNumber(request.E);
    input.Digits = DigitsRule(request.E);
    TTheory theory(input);
    TConditions conditions = theory.Conditions();
    // Any condition not established as true rejects the interval. M1 needs both bounds and a
    // positive minimum, because FillIteration and LambdaText divide by M1Max.
    if (conditions.SignChange != true || conditions.FirstKeepsSign != true ||
        conditions.SecondKeepsSign != true || !conditions.M1Min.Value ||
        !conditions.M1Max.Value || *conditions.M1Min.Value <= 0)
        return std::nullopt;
    return conditions;
}

// Fills the iteration's page: x(0) the middle of [a; b], g(x) = x − λ·f(x) with
// λ signed as f'; false when g is too long or q is not below 1.
bool FillIteration(TVariant& variant, double a, double b, const TConditions& conditions) {
    TEvaluatorTable table;
    const TFunctionOf f = TextFunction(table, variant.F);
    // The direction of f across [a; b] gives the sign of f', which the conditions keep fixed.
    // Rising gives g = x − λ·f and falling gives g = x + λ·f, so g' = 1 − λ·|f'| either way.
    const bool rising = f(b) > f(a);
    variant.M1 = *conditions.M1Max.Value;
    const std::string lambda = LambdaText(variant.M1);
    const std::string g = std::string("x") + (rising ? "-" : "+") + lambda + "*(" + variant.F + ")";
    // g must pass the text check itself, because the solve request carries it.
    if (!Sound(g))
        return false;
    const TDerivative df = Derive(variant.F);
    if (!df.Found())
        return false;
    const TFunctionOf slope = TextFunction(table, df.Text);
    const double signedLambda = (rising ? 1 : -1) * ConvertNumber(lambda);
    // q is the largest |1 − signedλ·f'| that Extremes finds on [a; b]. A reason in Why, or q ≥ 1,
    // drops the interval.
    const TExtremes q = Extremes([&](double x) { return 1 - signedLambda * slope(x); }, a, b, "g'");
    if (!q.Why.empty() || q.MaxAbs >= 1)
        return false;
    variant.Q = q.MaxAbs;
    // x(0) replaces the a that Fill wrote, and g replaces f in the request; variant.F keeps f for
    // the task text.
    variant.Request.A = GeneralNumberText((a + b) / 2);
    variant.Request.F = g;
    return true;
}

// Fills the method's page for `f` on [a; b]; false when the method cannot take it.
bool Fill(TVariant& variant, TMethod method, double a, double b, const TConditions& conditions,
          const TVariantRequest& request) {
    variant.A = GeneralNumberText(a);
    variant.B = GeneralNumberText(b);
    // The request starts as the chord page would hold it; the cases below add derivatives or turn
    // it into the iteration's page.
    variant.Request = TSolveRequest{method, variant.A, variant.B, request.E, variant.F, "", ""};
    switch (method) {
    case TMethod::Tangent:
    case TMethod::Combined: {
        const TDerivatives d = DeriveTwice(variant.F);
        // Both derivatives must be found and pass the text check, or this interval is rejected.
        if (!d.First.Found() || !d.Second.Found() || !Sound(d.First.Text) || !Sound(d.Second.Text))
            return false;
        variant.Request.DF = d.First.Text;
        variant.Request.D2F = d.Second.Text;
        return true;
    }
    case TMethod::Iteration:
        // The iteration page has no b, so B is cleared before FillIteration sets x(0) and g.
        variant.Request.B.clear();
        return FillIteration(variant, a, b, conditions);
    case TMethod::Chord:
    case TMethod::Bisection:
    case TMethod::Secant:
        break;
    }
    return true;
}

// The key from a whole solution; false when it does not end at the root of [a; b].
bool FillKey(TVariant& variant, double a, double b, double eps) {
    // 60 is passed to SolveWhole as its limit. A solution that did not end, reports a fault or
    // gives no root is not used.
    constexpr int limit = 60;
    const std::optional<TWholeSolution> solution = SolveWhole(variant.Request, limit);
    if (!solution || !solution->Ended || !solution->Fault.empty() || solution->Root.empty())
        return false;
    TEvaluatorTable table;
    const std::optional<double> root = HalvedRoot(TextFunction(table, variant.F), a, b);
    // The method's root must lie within 10·eps of a root found by halving f independently, e.g.
    // within 0,01 for e = 0,001.
    if (!root || std::abs(ConvertNumber(solution->Root) - *root) > 10 * eps)
        return false;
    variant.Root = solution->Root;
    variant.Steps = solution->Steps;
    return true;
}

// The intervals to try: unit ones with integer ends, then halves.
std::vector<std::pair<double, double>> Intervals(TVariantKind kind, TDice& dice) {
    std::vector<std::pair<double, double>> intervals;
    // Unit intervals come first, so a half is tried only after every unit interval has failed.
    for (const double width : {1.0, 0.5}) {
        // lg and ln have values right of 0 only.
        const double from = kind == TVariantKind::Logarithmic ? width : -6;
        std::vector<std::pair<double, double>> these;
        // For other kinds a runs from -6 and gives 16 unit and 32 half intervals; for logarithms
        // it runs from the width and gives 9 and 19. Steps of 1 and 0,5 add exactly.
        for (double a = from; a + width <= 10; a += width)
            these.emplace_back(a, a + width);
        // Shuffled by the dice, so that a function's several roots all get a turn.
        for (std::size_t i = these.size(); i > 1; --i)
            std::swap(these[i - 1], these[static_cast<std::size_t>(dice.Pick(0, static_cast<int>(i) - 1))]);
        intervals.insert(intervals.end(), these.begin(), these.end());
    }
    return intervals;
}

} // namespace

TVariantSet MakeVariants(const TVariantRequest& request) {
    TVariantSet set;
    // With no methods, or a count below 1, the set is empty and Asked stays 0, so Shortfall
    // reports nothing.
    if (request.Methods.empty() || request.Count < 1)
        return set;
    TDice dice(request.Seed);
    const double eps = ConvertNumber(request.E);
    std::set<std::string> made;
    // Up to 40 equations are drawn per asked variant; once they are used up the set may be short.
    const int attempts = request.Count * 40;
    for (int attempt = 0; attempt < attempts &&
                          static_cast<int>(set.Variants.size()) < request.Count;
         ++attempt) {
        // Methods rotate by the number of variants made, not by attempts: with {chord, iteration},
        // variants 1, 3 and 5 use chord, and a failed attempt retries the same method with a new
        // equation.
        const TMethod method = request.Methods[set.Variants.size() % request.Methods.size()];
        TVariant variant;
        variant.F = Equation(request.Kind, dice);
        // The key holds the method too, so one equation may serve several methods.
        if (!Sound(variant.F) || made.count(MethodTitle(method) + "|" + variant.F))
            continue;
        TEvaluatorTable table;
        const TFunctionOf f = TextFunction(table, variant.F);
        // A new shuffle is drawn for each equation, which advances the dice as well.
        for (const auto& [a, b] : Intervals(request.Kind, dice)) {
            try {
                // The negated test also skips an interval where either value is NaN.
                if (!(f(a) * f(b) < 0))
                    continue;
            } catch (const EFault&) {
                continue;
            }
            const std::optional<TConditions> conditions = Applies(variant.F, a, b, request);
            if (!conditions || !Fill(variant, method, a, b, *conditions, request) ||
                !FillKey(variant, a, b, eps))
                continue;
            made.insert(MethodTitle(method) + "|" + variant.F);
            variant.Number = static_cast<int>(set.Variants.size()) + 1;
            set.Variants.push_back(variant);
            break;
        }
    }
    // Asked is set even when fewer variants were made; Shortfall compares against it.
    set.Asked = request.Count;
    return set;
}

std::string Shortfall(const TVariantSet& set) {
    if (static_cast<int>(set.Variants.size()) >= set.Asked)
        return {};
    return Fill(Tr("Variants", "Составлено вариантов: %1 из %2. Различных уравнений этого вида, "
                               "подходящих методу, меньше."),
                {std::to_string(set.Variants.size()), std::to_string(set.Asked)});
}

std::string LambdaText(double m1) {
    // Example: M1 = 7,3 gives λ ≈ 0,137, floor(log10) = -1, unit 0,01, and floor(13,7)·0,01 =
    // 0,13.
    const double lambda = 1 / m1;
    const double unit = std::pow(10.0, std::floor(std::log10(lambda)) - 1);
    return GeneralNumberText(std::floor(lambda / unit) * unit);
}

std::string MethodTitle(TMethod method) {
    switch (method) {
    case TMethod::Chord:
        return Tr("Variants", "Метод хорд");
    case TMethod::Tangent:
        return Tr("Variants", "Метод касательных");
    case TMethod::Bisection:
        return Tr("Variants", "Метод половинного деления");
    case TMethod::Secant:
        return Tr("Variants", "Метод секущих");
    case TMethod::Combined:
        return Tr("Variants", "Комбинированный метод");
    case TMethod::Iteration:
        break;
    }
    return Tr("Variants", "Метод итераций");
}

std::string TaskText(const TVariant& variant) {
    // The array is indexed by the method's enum value, so its entries must follow that order.
    // TR_NOOP only marks the texts; Tr translates them.
    static const char* const by[] = {TR_NOOP("Variants", "методом хорд"),
                                     TR_NOOP("Variants", "методом касательных"),
                                     TR_NOOP("Variants", "методом половинного деления"),
                                     TR_NOOP("Variants", "методом итераций"),
                                     TR_NOOP("Variants", "методом секущих"),
                                     TR_NOOP("Variants", "комбинированным методом")};
    const std::string method = Tr("Variants", by[static_cast<int>(variant.Request.Method)]);
    const std::string interval = "[" + variant.A + " ; " + variant.B + "]";
    const std::string e = "e = " + variant.Request.E;
    if (variant.Request.Method == TMethod::Iteration)
        return Fill(Tr("Variants", "Решите уравнение %1 = 0 %2 в виде x = g(x), g(x) = %3, "
                                   "x(0) = %4, с точностью %5 (корень на отрезке %6)."),
                    {variant.F, method, variant.Request.F, variant.Request.A, e, interval});
    return Fill(Tr("Variants", "Решите уравнение %1 = 0 на отрезке %2 %3 с точностью %4."),
                {variant.F, interval, method, e});
}
