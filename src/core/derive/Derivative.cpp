#include "derive/Derivative.h"

#include "evaluator/Evaluator.h"
#include "faults/Faults.h"
#include "textcheck/TextCheck.h"
#include "texts/Words.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

namespace {

// The cells a text may take: cell 50 must stay empty for the reduction.
constexpr std::size_t ListCells = MaxCells - 1;

// ---------------------------------------------------------------------------
// Exact numbers. Constants are folded exactly, so that 1/3 stays 1/3 and a
// derivative of x^(1/3) reads 1/3*x^(1/3)/x, not 0,333333333333333*….

__extension__ typedef __int128 TWide;

// Numerators and denominators stay within this: every such whole number is
// exact in the number run the text writes it as.
constexpr long long NumberLimit = 1'000'000'000'000'000'000LL;

// A number of the derivative beyond what the text can write exactly.
struct TTooLarge {};

struct TRational {
    long long Num = 0;
    long long Den = 1; // above 0; Num and Den without a common divisor
};

TWide Gcd(TWide a, TWide b) {
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const TWide r = a % b;
        a = b;
        b = r;
    }
    return a;
}

std::optional<TRational> TryRational(TWide num, TWide den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const TWide g = Gcd(num, den);
    if (g > 1) {
        num /= g;
        den /= g;
    }
    if (num > NumberLimit || num < -NumberLimit || den > NumberLimit)
        return std::nullopt;
    return TRational{static_cast<long long>(num), static_cast<long long>(den)};
}

TRational Rational(TWide num, TWide den = 1) {
    const std::optional<TRational> r = TryRational(num, den);
    if (!r)
        throw TTooLarge();
    return *r;
}

TRational operator+(TRational a, TRational b) {
    return Rational(TWide(a.Num) * b.Den + TWide(b.Num) * a.Den, TWide(a.Den) * b.Den);
}
TRational operator-(TRational a) {
    return {-a.Num, a.Den};
}
TRational operator*(TRational a, TRational b) {
    return Rational(TWide(a.Num) * b.Num, TWide(a.Den) * b.Den);
}
// b is not 0.
TRational operator/(TRational a, TRational b) {
    return Rational(TWide(a.Num) * b.Den, TWide(a.Den) * b.Num);
}
bool operator==(TRational a, TRational b) {
    return a.Num == b.Num && a.Den == b.Den;
}
bool IsWhole(TRational r) {
    return r.Den == 1;
}

// r^k for a whole k, exactly; empty when it does not fit. 0^k is 0 for every k,
// as the evaluator's power rules have it.
std::optional<TRational> WholePower(TRational r, long long k) {
    if (r.Num == 0)
        return TRational{0, 1};
    TWide num = 1, den = 1;
    for (long long i = 0, n = k < 0 ? -k : k; i < n; ++i) {
        num *= r.Num;
        den *= r.Den;
        if (num > NumberLimit || num < -NumberLimit || den > NumberLimit)
            return std::nullopt;
    }
    return k < 0 ? TryRational(den, num) : TryRational(num, den);
}

// The decimal text of |r| ("0,25", "12"), when r has one of at most 18 digits:
// when its denominator is 2^a·5^b, with max(a, b) places.
std::optional<std::string> DecimalText(TRational r) {
    long long rest = r.Den;
    int twos = 0, fives = 0;
    for (; rest % 2 == 0; rest /= 2)
        ++twos;
    for (; rest % 5 == 0; rest /= 5)
        ++fives;
    if (rest != 1)
        return std::nullopt;
    const int places = std::max(twos, fives);
    TWide digits = r.Num < 0 ? -TWide(r.Num) : TWide(r.Num);
    for (int i = twos; i < places; ++i)
        digits *= 2;
    for (int i = fives; i < places; ++i)
        digits *= 5;
    if (digits > NumberLimit)
        return std::nullopt;
    std::string text = std::to_string(static_cast<long long>(digits));
    if (places == 0)
        return text;
    if (static_cast<int>(text.size()) <= places)
        text.insert(0, static_cast<std::size_t>(places + 1) - text.size(), '0');
    text.insert(text.size() - static_cast<std::size_t>(places), ",");
    return text;
}

// The text of |r|: decimal where it can be, else a quotient ("1/3").
std::string MagnitudeText(TRational r) {
    if (const auto decimal = DecimalText(r))
        return *decimal;
    return std::to_string(r.Num < 0 ? -r.Num : r.Num) + "/" + std::to_string(r.Den);
}

// ---------------------------------------------------------------------------
// Expressions. Built only through the functions below, which keep them simple:
// sums are flat, with one number term at the end and like terms joined;
// products are flat, a coefficient and the factors above and below the line,
// equal factors joined into whole powers.

enum class TNodeKind { Number, Run, Variable, Function, Power, Sum, Product };

struct TNode;
using TExpr = std::shared_ptr<const TNode>;

struct TNode {
    TNodeKind Kind = TNodeKind::Number;
    TRational Value;           // Number; Product: the coefficient
    std::string Run;           // Run: a number run too long to hold exactly, as typed
    TCellKind Name = ckEmpty;  // Function
    std::vector<TExpr> Parts;  // Function: the argument; Power: base, exponent;
                               // Sum: the terms; Product: the factors above the line
    std::vector<TExpr> Below;  // Product: the factors below the line
    bool Constant = true;      // without x
    std::string Text;          // the text it is written as
};

// A piece of f that no x makes computable, or that the evaluator cannot
// differentiate; the reason is told where the piece's text is known.
struct TNeverComputable {
    const char* Kind; // what goes wrong, in words to be translated
};
struct TRefusal {
    std::string Reason;
};

std::string Write(const TNode& node);

TExpr Finish(TNode node) {
    node.Text = Write(node);
    return std::make_shared<const TNode>(std::move(node));
}

TExpr Number(TRational value) {
    TNode node;
    node.Value = value;
    return Finish(std::move(node));
}

TExpr Number(long long value) {
    return Number(TRational{value, 1});
}

bool IsNumber(const TExpr& e, long long value) {
    return e->Kind == TNodeKind::Number && e->Value == TRational{value, 1};
}

TExpr Variable() {
    TNode node;
    node.Kind = TNodeKind::Variable;
    node.Constant = false;
    return Finish(std::move(node));
}

TExpr LongRun(const std::string& run) {
    TNode node;
    node.Kind = TNodeKind::Run;
    node.Run = run;
    return Finish(std::move(node));
}

TExpr RawNode(TNodeKind kind, std::vector<TExpr> parts, TCellKind name = ckEmpty) {
    TNode node;
    node.Kind = kind;
    node.Name = name;
    node.Constant = std::all_of(parts.begin(), parts.end(), [](const TExpr& p) { return p->Constant; });
    node.Parts = std::move(parts);
    return Finish(std::move(node));
}

TExpr ProductNode(TRational coefficient, std::vector<TExpr> above, std::vector<TExpr> below) {
    TNode node;
    node.Kind = TNodeKind::Product;
    node.Value = coefficient;
    const auto constant = [](const TExpr& p) { return p->Constant; };
    node.Constant = std::all_of(above.begin(), above.end(), constant) &&
                    std::all_of(below.begin(), below.end(), constant);
    node.Parts = std::move(above);
    node.Below = std::move(below);
    return Finish(std::move(node));
}

bool IsNegative(const TExpr& e) {
    return (e->Kind == TNodeKind::Number || e->Kind == TNodeKind::Product) && e->Value.Num < 0;
}

TExpr MakeSum(const std::vector<TExpr>& terms);
TExpr MakeProduct(TRational coefficient, const std::vector<TExpr>& above,
                  const std::vector<TExpr>& below);
TExpr Raise(const TExpr& base, const TExpr& exponent);

TExpr Plus(const TExpr& a, const TExpr& b) {
    return MakeSum({a, b});
}
TExpr Times(const TExpr& a, const TExpr& b) {
    return MakeProduct({1, 1}, {a, b}, {});
}
TExpr Negated(const TExpr& a) {
    return MakeProduct({-1, 1}, {a}, {});
}
TExpr Minus(const TExpr& a, const TExpr& b) {
    return Plus(a, Negated(b));
}
TExpr Over(const TExpr& a, const TExpr& b) {
    return MakeProduct({1, 1}, {a}, {b});
}

// A term as its coefficient and the rest, so that like terms can be joined.
std::pair<TRational, TExpr> SplitTerm(const TExpr& term) {
    if (term->Kind != TNodeKind::Product)
        return {{1, 1}, term};
    if (term->Parts.size() == 1 && term->Below.empty())
        return {term->Value, term->Parts.front()};
    return {term->Value, ProductNode({1, 1}, term->Parts, term->Below)};
}

TExpr MakeSum(const std::vector<TExpr>& terms) {
    std::vector<std::pair<TRational, TExpr>> parts;
    TRational constant{0, 1};
    const auto add = [&](const auto& self, const TExpr& term) -> void {
        if (term->Kind == TNodeKind::Sum) {
            for (const TExpr& t : term->Parts)
                self(self, t);
        } else if (term->Kind == TNodeKind::Number) {
            constant = constant + term->Value;
        } else if (term->Kind == TNodeKind::Product && term->Below.empty() &&
                   term->Parts.size() == 1 && term->Parts[0]->Kind == TNodeKind::Sum) {
            // c·(a + b) joins the sum as c·a + c·b, where like terms meet.
            for (const TExpr& t : term->Parts[0]->Parts)
                self(self, MakeProduct(term->Value, {t}, {}));
        } else {
            auto [coefficient, rest] = SplitTerm(term);
            // A lambda cannot capture a structured binding before C++20's
            // P1091, which clang 14 lacks: it takes the text by reference.
            const std::string& restText = rest->Text;
            const auto like = std::find_if(parts.begin(), parts.end(), [&](const auto& p) {
                return p.second->Text == restText;
            });
            if (like != parts.end())
                like->first = like->first + coefficient;
            else
                parts.emplace_back(coefficient, rest);
        }
    };
    for (const TExpr& t : terms)
        add(add, t);
    std::vector<TExpr> joined;
    for (const auto& [coefficient, rest] : parts)
        if (coefficient.Num != 0)
            joined.push_back(MakeProduct(coefficient, {rest}, {}));
    if (constant.Num != 0 || joined.empty())
        joined.push_back(Number(constant));
    return joined.size() == 1 ? joined.front() : RawNode(TNodeKind::Sum, std::move(joined));
}

// The order of factors in a product: constants, powers of x, other powers,
// functions, brackets.
int FactorRank(const TExpr& f) {
    if (f->Constant)
        return 0;
    switch (f->Kind) {
    case TNodeKind::Variable:
        return 1;
    case TNodeKind::Power:
        return f->Parts[0]->Kind == TNodeKind::Variable ? 1 : 2;
    case TNodeKind::Function:
        return 3;
    default:
        return 4;
    }
}

void SortFactors(std::vector<TExpr>& factors) {
    std::stable_sort(factors.begin(), factors.end(), [](const TExpr& a, const TExpr& b) {
        const int ra = FactorRank(a), rb = FactorRank(b);
        return ra != rb ? ra < rb : a->Text < b->Text;
    });
}

// A product as its coefficient and its factors, equal factors joined into one
// base with a whole exponent, negative below the line.
struct TGroup {
    TExpr Base;
    long long Exponent;
};

class TFactors {
  public:
    explicit TFactors(TRational coefficient) : Coefficient(coefficient) {}
    void Add(const TExpr& factor, int sign);

    TRational Coefficient;
    std::vector<TGroup> Groups;
};

void TFactors::Add(const TExpr& factor, int sign) {
    switch (factor->Kind) {
    case TNodeKind::Number:
        if (sign > 0)
            Coefficient = Coefficient * factor->Value;
        else if (factor->Value.Num == 0)
            throw TNeverComputable{TR_NOOP("Checks", "делитель всегда равен 0")};
        else
            Coefficient = Coefficient / factor->Value;
        return;
    case TNodeKind::Product:
        Coefficient = sign > 0 ? Coefficient * factor->Value : Coefficient / factor->Value;
        for (const TExpr& f : factor->Parts)
            Add(f, sign);
        for (const TExpr& f : factor->Below)
            Add(f, -sign);
        return;
    case TNodeKind::Sum:
        // A bracket of negative terms only: its minus goes to the coefficient.
        if (std::all_of(factor->Parts.begin(), factor->Parts.end(), IsNegative)) {
            Coefficient = -Coefficient;
            std::vector<TExpr> negated;
            for (const TExpr& t : factor->Parts)
                negated.push_back(Negated(t));
            Add(RawNode(TNodeKind::Sum, std::move(negated)), sign);
            return;
        }
        break;
    default:
        break;
    }
    TExpr base = factor;
    long long exponent = sign;
    if (factor->Kind == TNodeKind::Power && factor->Parts[1]->Kind == TNodeKind::Number &&
        IsWhole(factor->Parts[1]->Value)) {
        base = factor->Parts[0];
        exponent *= factor->Parts[1]->Value.Num;
    }
    const auto same = std::find_if(Groups.begin(), Groups.end(),
                                   [&](const TGroup& g) { return g.Base->Text == base->Text; });
    if (same != Groups.end())
        same->Exponent += exponent;
    else
        Groups.push_back({base, exponent});
}

// The product of a coefficient and of groups.
TExpr FromGroups(TRational coefficient, const std::vector<TGroup>& groups) {
    if (coefficient.Num == 0)
        return Number(0);
    std::vector<TExpr> top, bottom;
    for (const TGroup& g : groups) {
        if (g.Exponent == 0)
            continue;
        const long long power = g.Exponent < 0 ? -g.Exponent : g.Exponent;
        (g.Exponent > 0 ? top : bottom)
            .push_back(power == 1 ? g.Base
                                  : RawNode(TNodeKind::Power, {g.Base, Number(power)}));
    }
    SortFactors(top);
    SortFactors(bottom);
    if (top.empty() && bottom.empty())
        return Number(coefficient);
    if (bottom.empty() && top.size() == 1) {
        if (coefficient == TRational{1, 1})
            return top.front();
        // -(a+b) is written b-a: the minus goes into the bracket.
        if (coefficient == TRational{-1, 1} && top.front()->Kind == TNodeKind::Sum) {
            std::vector<TExpr> negated;
            for (const TExpr& t : top.front()->Parts)
                negated.push_back(Negated(t));
            return MakeSum(negated);
        }
    }
    return ProductNode(coefficient, std::move(top), std::move(bottom));
}

TExpr MakeProduct(TRational coefficient, const std::vector<TExpr>& above,
                  const std::vector<TExpr>& below) {
    TFactors factors(coefficient);
    for (const TExpr& f : above)
        factors.Add(f, 1);
    for (const TExpr& f : below)
        factors.Add(f, -1);
    return FromGroups(factors.Coefficient, factors.Groups);
}

TExpr Apply(TCellKind name, const TExpr& argument) {
    if (argument->Kind == TNodeKind::Number) {
        const TRational v = argument->Value;
        if (v.Num == 0 && (name == ckSin || name == ckTg))
            return Number(0);
        if (v.Num == 0 && name == ckCos)
            return Number(1);
        if ((name == ckLn || name == ckLg) && v == TRational{1, 1})
            return Number(0);
        if ((name == ckLn || name == ckLg) && v.Num <= 0)
            throw TNeverComputable{v.Num == 0 ? TR_NOOP("Checks", "логарифм нуля")
                                              : TR_NOOP("Checks", "логарифм отрицательного числа")};
    }
    return RawNode(TNodeKind::Function, {argument}, name);
}

TExpr Raise(const TExpr& base, const TExpr& exponent) {
    const bool wholeExponent = exponent->Kind == TNodeKind::Number && IsWhole(exponent->Value);
    const long long k = wholeExponent ? exponent->Value.Num : 0;
    if (wholeExponent && k == 0)
        return Number(1); // the evaluator's 0^0 is 0: one point, no matter for a derivative
    if (wholeExponent && k == 1)
        return base;
    if (IsNumber(base, 0) || IsNumber(base, 1))
        return base; // 0^b is 0 and 1^b is 1 whatever b is
    if (wholeExponent && base->Kind == TNodeKind::Number)
        if (const auto folded = WholePower(base->Value, k))
            return Number(*folded);
    if (wholeExponent && k < 0 && base->Kind != TNodeKind::Number)
        return MakeProduct({1, 1}, {}, {Raise(base, Number(-k))});
    // Whole powers of whole powers and of products: the signs the evaluator
    // gives a negative base follow the whole exponents' parity, so they join.
    if (wholeExponent && base->Kind == TNodeKind::Power &&
        base->Parts[1]->Kind == TNodeKind::Number && IsWhole(base->Parts[1]->Value))
        return Raise(base->Parts[0], Number(Rational(TWide(k) * base->Parts[1]->Value.Num)));
    if (wholeExponent && k > 0 && base->Kind == TNodeKind::Product)
        if (const auto coefficient = WholePower(base->Value, k)) {
            std::vector<TExpr> above, below;
            for (const TExpr& f : base->Parts)
                above.push_back(Raise(f, exponent));
            for (const TExpr& f : base->Below)
                below.push_back(Raise(f, exponent));
            return MakeProduct(*coefficient, above, below);
        }
    return RawNode(TNodeKind::Power, {base, exponent});
}

// ---------------------------------------------------------------------------
// Writing. Ranks of the fixed order: a left operand needs brackets when its
// operator comes later in the order, a right operand also when it is the same.
// Sums and quotients are written flat: "a-b+c" is worked out as a-b, then +c,
// and "a/b/c*d" as a/b, then /(c*d), both what the terms mean.

const char* FunctionName(TCellKind name) {
    switch (name) {
    case ckSin:
        return "sin";
    case ckCos:
        return "cos";
    case ckTg:
        return "tg";
    case ckLg:
        return "lg";
    default:
        return "ln";
    }
}

// Written as a single cell or a function call: needs no brackets anywhere.
bool IsAtom(const TExpr& e) {
    switch (e->Kind) {
    case TNodeKind::Number:
        return e->Value.Num >= 0 && DecimalText(e->Value).has_value();
    case TNodeKind::Run:
    case TNodeKind::Variable:
    case TNodeKind::Function:
        return true;
    default:
        return false;
    }
}

std::string Bracketed(const TExpr& e, bool needed) {
    return needed ? "(" + e->Text + ")" : e->Text;
}

// A factor of a product; below the line the square of one cell is written
// x*x, the program's own way ("a/b*c" is a/(b*c)).
std::string FactorText(const TExpr& f, bool below) {
    if (below && f->Kind == TNodeKind::Power && IsNumber(f->Parts[1], 2) &&
        (f->Parts[0]->Kind == TNodeKind::Variable || f->Parts[0]->Kind == TNodeKind::Run))
        return f->Parts[0]->Text + "*" + f->Parts[0]->Text;
    return Bracketed(f, f->Kind == TNodeKind::Sum);
}

std::string Joined(const std::vector<std::string>& pieces, const char* separator) {
    std::string text;
    for (const std::string& piece : pieces)
        text += (text.empty() ? "" : separator) + piece;
    return text;
}

// A product without its sign: the numerator, then "/" and the constant
// factors below the line, then "/" and the others.
std::string ProductMagnitude(const TNode& p) {
    const TRational r{p.Value.Num < 0 ? -p.Value.Num : p.Value.Num, p.Value.Den};
    std::vector<std::string> above, constantBelow, below;
    if (DecimalText(r)) {
        if (!(r == TRational{1, 1}) || p.Parts.empty())
            above.push_back(*DecimalText(r));
    } else {
        if (r.Num != 1 || p.Parts.empty())
            above.push_back(std::to_string(r.Num));
        constantBelow.push_back(std::to_string(r.Den));
    }
    for (const TExpr& f : p.Parts)
        above.push_back(FactorText(f, false));
    for (const TExpr& f : p.Below)
        (f->Constant ? constantBelow : below).push_back(FactorText(f, true));
    std::string text = Joined(above, "*");
    if (!constantBelow.empty())
        text += "/" + Joined(constantBelow, "*");
    if (!below.empty())
        text += "/" + Joined(below, "*");
    return text;
}

// A term of a sum without its sign.
std::string TermMagnitude(const TExpr& t) {
    if (t->Kind == TNodeKind::Number)
        return MagnitudeText(t->Value);
    if (t->Kind == TNodeKind::Product)
        return ProductMagnitude(*t);
    return t->Text;
}

std::string Write(const TNode& node) {
    switch (node.Kind) {
    case TNodeKind::Number:
        return (node.Value.Num < 0 ? "0-" : "") + MagnitudeText(node.Value);
    case TNodeKind::Run:
        return node.Run;
    case TNodeKind::Variable:
        return "x";
    case TNodeKind::Function:
        return std::string(FunctionName(node.Name)) + "(" + node.Parts[0]->Text + ")";
    case TNodeKind::Power: {
        const TExpr& base = node.Parts[0];
        const TExpr& exponent = node.Parts[1];
        return Bracketed(base, !IsAtom(base) && base->Kind != TNodeKind::Power) + "^" +
               Bracketed(exponent, !IsAtom(exponent));
    }
    case TNodeKind::Sum: {
        // A positive term first, where there is one: "1-x", not "0-x+1".
        std::vector<TExpr> terms = node.Parts;
        const auto positive = std::find_if_not(terms.begin(), terms.end(), IsNegative);
        if (positive != terms.end())
            std::rotate(terms.begin(), positive, positive + 1);
        std::string text;
        for (const TExpr& t : terms)
            text += (IsNegative(t) ? "-" : text.empty() ? "" : "+") + TermMagnitude(t);
        return text[0] == '-' ? "0" + text : text;
    }
    case TNodeKind::Product:
        return (node.Value.Num < 0 ? "0-" : "") + ProductMagnitude(node);
    }
    return {};
}

// ---------------------------------------------------------------------------
// Reading: the text's cells grouped as the evaluator groups them. Its passes
// perform the brackets first, then the operators by kind, of one kind the
// leftmost first; for a text that passes the check that is the same as ranks,
// "^" highest, then "*", "/", "-", "+", each grouping from the left.

int Rank(TCellKind kind) {
    switch (kind) {
    case ckPower:
        return 5;
    case ckMul:
        return 4;
    case ckDiv:
        return 3;
    case ckMinus:
        return 2;
    case ckPlus:
        return 1;
    default:
        return 0; // "(" and function names: nothing is performed past them
    }
}

// The value of a number run; a run longer than an exact number holds is kept
// as typed.
TExpr NumberRun(const std::string& run) {
    TWide digits = 0;
    int places = 0, significant = 0;
    bool afterComma = false;
    for (const char c : run) {
        if (c == ',') {
            afterComma = true;
            continue;
        }
        digits = digits * 10 + (c - '0');
        significant += digits != 0;
        places += afterComma;
        if (significant > 18 || places > 18)
            return LongRun(run);
    }
    TWide scale = 1;
    for (int i = 0; i < places; ++i)
        scale *= 10;
    return Number(Rational(digits, scale));
}

// An operand while reading: its expression, its place in the text, and
// whether x stands in it.
struct TOperand {
    TExpr Expr;
    std::size_t From;
    std::size_t To;
    bool HasX;
};

const char* FaultKind(const EFault& fault) {
    if (typeid(fault) == typeid(EZeroDivide))
        return TR_NOOP("Checks", "деление на ноль");
    if (typeid(fault) == typeid(EOverflow))
        return TR_NOOP("Checks", "число слишком велико");
    return TR_NOOP("Checks", "недопустимое действие");
}

// Why `name` has no value at any x: `kind`, a text marked for translation, goes
// wrong in `piece` whatever x is.
std::string NeverComputed(const std::string& name, const std::string& piece, const char* kind) {
    return Fill(Tr("Checks", "%1 не вычисляется ни при каком x: в «%2» %3."),
                {name, piece, Tr("Checks", kind)});
}

class TReader {
  public:
    TReader(const std::string& text, const std::string& name) : Text(text), Name(name) {}
    TExpr Read();

  private:
    void PerformLast();
    void Close(std::size_t to);
    void CheckConstant(const TOperand& operand);
    [[noreturn]] void Never(std::size_t from, std::size_t to, const char* kind) const;

    const std::string& Text;
    const std::string& Name;
    TEvaluatorTable Table;
    std::vector<TOperand> Values;
    struct TWaiting {
        TCellKind Kind;
        std::size_t From;
    };
    std::vector<TWaiting> Waiting;
};

void TReader::Never(std::size_t from, std::size_t to, const char* kind) const {
    throw TRefusal{NeverComputed(Name, Text.substr(from, to - from), kind)};
}

// A piece without x is worked out as the evaluator works it out; a fault there
// is a fault at every x.
void TReader::CheckConstant(const TOperand& operand) {
    if (operand.HasX)
        return;
    try {
        Evaluate(Table, Text.substr(operand.From, operand.To - operand.From), 0);
    } catch (const EFault& fault) {
        Never(operand.From, operand.To, FaultKind(fault));
    }
}

// Performs the operator that waits last on the two operands last read.
void TReader::PerformLast() {
    const TCellKind op = Waiting.back().Kind;
    Waiting.pop_back();
    TOperand right = Values.back();
    Values.pop_back();
    TOperand& left = Values.back();
    if (left.HasX || right.HasX) {
        CheckConstant(left);
        CheckConstant(right);
    }
    try {
        switch (op) {
        case ckPower:
            left.Expr = Raise(left.Expr, right.Expr);
            break;
        case ckMul:
            left.Expr = Times(left.Expr, right.Expr);
            break;
        case ckDiv:
            left.Expr = Over(left.Expr, right.Expr);
            break;
        case ckMinus:
            left.Expr = Minus(left.Expr, right.Expr);
            break;
        default:
            left.Expr = Plus(left.Expr, right.Expr);
        }
    } catch (const TNeverComputable& never) {
        Never(left.From, right.To, never.Kind);
    }
    left.To = right.To;
    left.HasX = left.HasX || right.HasX;
}

// A ")" at `to`: performs what waits behind its "(", then the function before it.
void TReader::Close(std::size_t to) {
    while (Waiting.back().Kind != ckOpen)
        PerformLast();
    TOperand& inner = Values.back();
    inner.From = Waiting.back().From;
    inner.To = to;
    Waiting.pop_back();
    if (!Waiting.empty() && Waiting.back().Kind >= ckSin && Waiting.back().Kind <= ckLn) {
        inner.From = Waiting.back().From;
        try {
            inner.Expr = Apply(Waiting.back().Kind, inner.Expr);
        } catch (const TNeverComputable& never) {
            Never(inner.From, to, never.Kind);
        }
        Waiting.pop_back();
    }
}

TExpr TReader::Read() {
    for (const TScannedCell& cell : ScanCells(Text)) {
        const std::size_t end = cell.From + cell.Length;
        if (cell.Kind == ckNumber) {
            const bool x = Text[cell.From] == 'x';
            Values.push_back({x ? Variable() : NumberRun(Text.substr(cell.From, cell.Length)),
                              cell.From, end, x});
        } else if (cell.Kind == ckClose) {
            Close(end);
        } else if (Rank(cell.Kind) > 0) {
            while (!Waiting.empty() && Rank(Waiting.back().Kind) >= Rank(cell.Kind))
                PerformLast();
            Waiting.push_back({cell.Kind, cell.From});
        } else {
            Waiting.push_back({cell.Kind, cell.From});
        }
    }
    while (!Waiting.empty())
        PerformLast();
    CheckConstant(Values.front());
    return Values.front().Expr;
}

// ---------------------------------------------------------------------------
// Shortening: a sum whose terms share factors is written with them taken out,
// a·F + b·F·G as F·(a + b·G), where that takes fewer cells.

std::size_t CellsOf(const TExpr& e) {
    return ScanCells(e->Text).size();
}

// `sum` with its common factors and the coefficient `c` taken out; empty when
// its terms share no factor.
std::optional<TExpr> Factored(const TExpr& sum, TRational c) {
    std::vector<TFactors> terms;
    for (const TExpr& t : sum->Parts) {
        terms.emplace_back(TRational{1, 1});
        terms.back().Add(t, 1);
    }
    // The least exponent of each base over the terms, 0 where a term lacks it.
    std::vector<TGroup> common;
    for (const TFactors& term : terms)
        for (const TGroup& g : term.Groups) {
            if (std::any_of(common.begin(), common.end(),
                            [&](const TGroup& known) { return known.Base->Text == g.Base->Text; }))
                continue;
            long long least = g.Exponent;
            for (const TFactors& other : terms) {
                const auto in = std::find_if(
                    other.Groups.begin(), other.Groups.end(),
                    [&](const TGroup& o) { return o.Base->Text == g.Base->Text; });
                least = std::min(least, in == other.Groups.end() ? 0 : in->Exponent);
            }
            if (least != 0)
                common.push_back({g.Base, least});
        }
    if (common.empty())
        return std::nullopt;
    std::vector<TExpr> rests;
    for (TFactors& term : terms) {
        for (const TGroup& g : common) {
            const auto in = std::find_if(term.Groups.begin(), term.Groups.end(),
                                         [&](const TGroup& o) { return o.Base->Text == g.Base->Text; });
            if (in != term.Groups.end())
                in->Exponent -= g.Exponent;
            else
                term.Groups.push_back({g.Base, -g.Exponent});
        }
        rests.push_back(FromGroups(term.Coefficient / c, term.Groups));
    }
    return MakeProduct(c, {FromGroups({1, 1}, common), MakeSum(rests)}, {});
}

// `e` with every sum written in its shortest form.
TExpr Shortened(const TExpr& e) {
    const auto each = [](const std::vector<TExpr>& parts) {
        std::vector<TExpr> shortened;
        for (const TExpr& p : parts)
            shortened.push_back(Shortened(p));
        return shortened;
    };
    switch (e->Kind) {
    case TNodeKind::Function:
        return Apply(e->Name, Shortened(e->Parts[0]));
    case TNodeKind::Power:
        return Raise(Shortened(e->Parts[0]), Shortened(e->Parts[1]));
    case TNodeKind::Product:
        return MakeProduct(e->Value, each(e->Parts), each(e->Below));
    case TNodeKind::Sum:
        break;
    default:
        return e;
    }
    const TExpr sum = MakeSum(each(e->Parts));
    if (sum->Kind != TNodeKind::Sum)
        return sum;
    const TExpr& lead = sum->Parts.front();
    const TRational first =
        lead->Kind == TNodeKind::Product || lead->Kind == TNodeKind::Number ? lead->Value
                                                                            : TRational{1, 1};
    TExpr best = sum;
    const TRational sign{first.Num < 0 ? -1 : 1, 1};
    for (const TRational c : {sign, first}) {
        try {
            if (const auto factored = Factored(sum, c);
                factored && CellsOf(*factored) < CellsOf(best))
                best = *factored;
        } catch (const TTooLarge&) {
        }
    }
    return best;
}

// ---------------------------------------------------------------------------
// Differentiation.

class TDifferentiator {
  public:
    explicit TDifferentiator(const std::string& name) : Name(name) {}
    TExpr D(const TExpr& e);
    std::string Note;

  private:
    TExpr DProduct(const TNode& p);
    TExpr DFunction(const TNode& f);
    TExpr DPower(const TExpr& power);
    double ValueOf(const TExpr& constant);

    const std::string& Name;
    TEvaluatorTable Table;
};

// The value of a constant, as the evaluator works it out.
double TDifferentiator::ValueOf(const TExpr& constant) {
    if (constant->Kind == TNodeKind::Number)
        return static_cast<double>(constant->Value.Num) / static_cast<double>(constant->Value.Den);
    std::optional<double> value;
    try {
        value = Evaluate(Table, constant->Text, 0);
    } catch (const EFault& fault) {
        throw TRefusal{NeverComputed(Name, constant->Text, FaultKind(fault))};
    }
    if (!value)
        throw TRefusal{
            Fill(Tr("Checks", "Число «%1» программа не может вычислить."), {constant->Text})};
    return *value;
}

TExpr TDifferentiator::D(const TExpr& e) {
    if (e->Constant)
        return Number(0);
    switch (e->Kind) {
    case TNodeKind::Variable:
        return Number(1);
    case TNodeKind::Sum: {
        std::vector<TExpr> terms;
        for (const TExpr& t : e->Parts)
            terms.push_back(D(t));
        return MakeSum(terms);
    }
    case TNodeKind::Product:
        return DProduct(*e);
    case TNodeKind::Function:
        return DFunction(*e);
    default:
        return DPower(e);
    }
}

// (u·v/w)' = u'·v/w + u·v'/w − u·v·w'/(w·w): one term per factor with x.
TExpr TDifferentiator::DProduct(const TNode& p) {
    std::vector<TExpr> terms;
    for (std::size_t i = 0; i < p.Parts.size(); ++i)
        if (!p.Parts[i]->Constant) {
            std::vector<TExpr> above = p.Parts;
            above[i] = D(p.Parts[i]);
            terms.push_back(MakeProduct(p.Value, above, p.Below));
        }
    for (const TExpr& w : p.Below)
        if (!w->Constant) {
            std::vector<TExpr> above = p.Parts, below = p.Below;
            above.push_back(D(w));
            below.push_back(w);
            terms.push_back(MakeProduct(-p.Value, above, below));
        }
    return MakeSum(terms);
}

TExpr TDifferentiator::DFunction(const TNode& f) {
    const TExpr& u = f.Parts[0];
    const TExpr du = D(u);
    switch (f.Name) {
    case ckSin:
        return Times(Apply(ckCos, u), du);
    case ckCos:
        return Negated(Times(Apply(ckSin, u), du));
    case ckTg:
        return Over(du, Raise(Apply(ckCos, u), Number(2)));
    case ckLn:
        return Over(du, u);
    default: // lg(u)' = u'/ln(10)/u
        return MakeProduct({1, 1}, {du}, {Apply(ckLn, Number(10)), u});
    }
}

// The evaluator's u^v: 0 when u = 0, e^(v·ln u) when u > 0, and when u < 0 the
// same of |u| with the sign that the parity of v's whole part gives.
TExpr TDifferentiator::DPower(const TExpr& power) {
    const TExpr& u = power->Parts[0];
    const TExpr& v = power->Parts[1];
    if (v->Constant) {
        // c·u^(c−1)·u' holds for u < 0 too, the parities of c and c−1 differing,
        // except for 0 < c < 1, where both whole parts are 0: c·u^c/u·u' then.
        const double c = ValueOf(v);
        if (c > 0 && c < 1)
            return MakeProduct({1, 1}, {v, power, D(u)}, {u});
        return MakeProduct({1, 1}, {v, Raise(u, Minus(v, Number(1))), D(u)}, {});
    }
    if (u->Constant) {
        const double base = ValueOf(u);
        if (base == 0)
            return Number(0);
        if (base < 0)
            throw TRefusal{Fill(Tr("Checks", "%1 не дифференцируема: в «%2» x стоит в показателе "
                                             "степени при отрицательном основании. Знак такой "
                                             "степени программа берёт по целой части показателя, "
                                             "и %1 скачет везде, где показатель проходит целое "
                                             "число."),
                                {Name, power->Text})};
        return MakeProduct({1, 1}, {power, Apply(ckLn, u), D(v)}, {});
    }
    if (Note.empty())
        Note = Fill(Tr("Checks", "Производная верна только там, где основание «%1» больше 0: при "
                                 "отрицательном основании программа берёт знак степени «%2» по "
                                 "целой части показателя, и %3 скачет везде, где показатель "
                                 "проходит целое число."),
                    {u->Text, power->Text, Name});
    // (u^v)' = u^v·(v'·ln u + v·u'/u)
    return Times(power, Plus(Times(D(v), Apply(ckLn, u)), Over(Times(v, D(u)), u)));
}

// The derivative of `text`, which is `name` (f(x) or f'(x)), written as `result`.
TDerivative DeriveText(const std::string& text, const std::string& name, const std::string& result) {
    TDerivative derivative;
    const TTextVerdict verdict = CheckText(text);
    if (verdict.Refused()) {
        derivative.Reason = verdict.Message;
        return derivative;
    }
    try {
        TReader reader(text, name);
        const TExpr f = reader.Read();
        TDifferentiator differentiator(name);
        const std::string written = Shortened(differentiator.D(f))->Text;
        const std::size_t cells = ScanCells(written).size();
        if (cells > ListCells) {
            derivative.Reason =
                Fill(Tr("Checks", "%1 получается длиной %2, а программа вмещает %3. Впиши её сам "
                                  "короче или упрости %4."),
                     {result, CellCount(cells), std::to_string(ListCells), name});
            return derivative;
        }
        derivative.Text = written;
        derivative.Note = differentiator.Note;
    } catch (const TRefusal& refusal) {
        derivative.Reason = refusal.Reason;
    } catch (const TNeverComputable& never) {
        derivative.Reason = Fill(Tr("Checks", "%1 не вычисляется ни при каком x: %2."),
                                 {name, Tr("Checks", never.Kind)});
    } catch (const TTooLarge&) {
        derivative.Reason = Fill(Tr("Checks", "В %1 получаются числа длиннее 18 цифр, а их "
                                              "программа не запишет точно. Упрости %2."),
                                 {result, name});
    }
    return derivative;
}

} // namespace

TDerivative Derive(const std::string& f) {
    return DeriveText(f, "f(x)", "f'(x)");
}

TDerivatives DeriveTwice(const std::string& f) {
    TDerivatives both;
    both.First = Derive(f);
    if (!both.First.Found()) {
        both.Second.Reason = both.First.Reason;
        return both;
    }
    both.Second = DeriveText(both.First.Text, "f'(x)", "f''(x)");
    if (both.Second.Note.empty())
        both.Second.Note = both.First.Note;
    return both;
}
