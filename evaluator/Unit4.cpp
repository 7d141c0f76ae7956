#include "evaluator/Unit4.h"

#include "platform/Dialogs.h"
#include "platform/Faults.h"
#include "texts/NumberTexts.h"

#include <cmath>
#include <cstring>

std::array<TCell, MaxCells + 1> Cells{};
int Position = 0;
const char* const CrookedExpression = "Выражение КРИВОЕ. Перепиши!";

namespace {

// Passes allowed per evaluation: a counter runs from -62500 to 62500.
constexpr int FirstPass = -62500;
constexpr int LastPass = 62500;

// The number of used cells: the cells before the first empty one.
int Used = 0;

bool IsDigitOrComma(char c) { return (c >= '0' && c <= '9') || c == ','; }

bool IsFunction(TCellKind kind) { return kind >= ckSin && kind <= ckLn; }

// A run of digits without a comma converts exactly as long as it fits 15
// digits; everything else goes through the number conversion.
double ConvertRun(const std::string& text, std::size_t from, std::size_t to) {
    if (to - from <= 15) {
        long long digits = 0;
        std::size_t i = from;
        for (; i < to && text[i] != ','; ++i)
            digits = digits * 10 + (text[i] - '0');
        if (i == to)
            return static_cast<double>(digits);
    }
    return ConvertNumber(text.substr(from, to - from));
}

bool Follows(const std::string& text, std::size_t at, const char* letters) {
    const std::size_t n = std::strlen(letters);
    return at + n <= text.size() && text.compare(at, n, letters) == 0;
}

// Clears the kinds of all cells; the values stay.
void ClearCells() {
    for (int i = 1; i <= MaxCells; ++i)
        Cells[i].Kind = ckEmpty;
    Used = 0;
}

// Scans the text into cells 1, 2, ... Returns false, with the scan stopped, when
// the text would make a cell beyond the 49 that the reduction can use.
bool ScanText(const std::string& text, double x) {
    int current = 1;
    std::size_t runStart = 0;
    bool inRun = false;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        Position = static_cast<int>(pos) + 1;
        const char c = text[pos];
        TCellKind kind = ckEmpty;
        double value = 0;
        if (IsDigitOrComma(c)) {
            if (!inRun) {
                inRun = true;
                runStart = pos;
            }
            if (pos + 1 == text.size() || !IsDigitOrComma(text[pos + 1])) {
                inRun = false;
                if (current >= MaxCells)
                    return false;
                kind = ckNumber;
                value = ConvertRun(text, runStart, pos + 1);
            }
        } else if (c == 'x') {
            kind = ckNumber;
            value = x;
        } else {
            switch (c) {
            case '+': kind = ckPlus; break;
            case '-': kind = ckMinus; break;
            case '*': kind = ckMul; break;
            case '/': kind = ckDiv; break;
            case '^': kind = ckPower; break;
            case '(': kind = ckOpen; break;
            case ')': kind = ckClose; break;
            default:
                if (Follows(text, pos, "sin")) {
                    kind = ckSin;
                    pos += 2;
                } else if (Follows(text, pos, "cos")) {
                    kind = ckCos;
                    pos += 2;
                } else if (Follows(text, pos, "tg")) {
                    kind = ckTg;
                    pos += 1;
                } else if (Follows(text, pos, "lg")) {
                    kind = ckLg;
                    pos += 1;
                } else if (Follows(text, pos, "ln")) {
                    kind = ckLn;
                    pos += 1;
                }
            }
        }
        if (kind == ckEmpty)
            continue;
        if (current >= MaxCells)
            return false;
        Cells[current].Kind = kind;
        if (kind == ckNumber)
            Cells[current].Value = value;
        ++current;
    }
    Used = current - 1;
    return true;
}

long double Power(long double a, long double b) {
    if (a == 0)
        return 0;
    if (a > 0)
        return std::exp(b * std::log(a));
    const long double whole = std::trunc(b);
    if (!(whole >= -0x1p63L && whole < 0x1p63L))
        throw EInvalidOp();
    const long double magnitude = std::exp(b * std::log(-a));
    return static_cast<long long>(whole) % 2 == 0 ? magnitude : -magnitude;
}

long double Logarithm(long double v) {
    if (v == 0)
        throw EZeroDivide();
    if (v < 0)
        throw EInvalidOp();
    return std::log(v);
}

double ApplyFunction(TCellKind kind, double v) {
    const long double lv = v;
    switch (kind) {
    case ckSin: return StoreDouble(std::sin(lv));
    case ckCos: return StoreDouble(std::cos(lv));
    case ckTg: {
        const long double c = std::cos(lv);
        if (c == 0)
            throw EZeroDivide();
        return StoreDouble(std::sin(lv) / c);
    }
    case ckLg: return StoreDouble(Logarithm(lv) / std::log(10.0L));
    default: return StoreDouble(Logarithm(lv));
    }
}

double ApplyOperator(TCellKind kind, double a, double b) {
    const long double la = a, lb = b;
    switch (kind) {
    case ckPower: return StoreDouble(Power(la, lb));
    case ckMul: return StoreDouble(la * lb);
    case ckDiv:
        if (b == 0) {
            if (a == 0)
                throw EInvalidOp();
            throw EZeroDivide();
        }
        return StoreDouble(la / lb);
    case ckMinus: return StoreDouble(la - lb);
    default: return StoreDouble(la + lb);
    }
}

void Remove(int n, int times) {
    for (int i = 0; i < times; ++i) {
        DelCell(n);
        --Used;
    }
}

// One reduction pass over the innermost bracket range. Returns whether a step
// was performed; `last` receives the range's end for the end test.
bool ReductionPass(int& last) {
    int first = 1;
    last = Used;
    int open = 0;
    for (int i = first; i <= last; ++i)
        if (Cells[i].Kind == ckOpen)
            open = i;
    if (open != 0) {
        first = open;
        for (int i = first; i <= last; ++i)
            if (Cells[i].Kind == ckClose) {
                last = i;
                break;
            }
    }
    const bool bracketed = Cells[first].Kind == ckOpen && Cells[last].Kind == ckClose;
    if (bracketed && last == first + 1) {
        Remove(first, 2);
        return true;
    }
    if (bracketed && last == first + 2) {
        const double v = Cells[first + 1].Value;
        if (first > 1 && IsFunction(Cells[first - 1].Kind)) {
            Cells[first - 1].Value = ApplyFunction(Cells[first - 1].Kind, v);
            Cells[first - 1].Kind = ckNumber;
            Remove(first, 3);
        } else {
            Cells[first] = Cells[first + 1];
            Remove(first + 1, 2);
        }
        return true;
    }
    // The leftmost operator of the first kind present in the order ^ * / - +.
    int leftmost[ckPower + 1] = {};
    for (int i = last; i >= first; --i)
        if (Cells[i].Kind >= ckPlus && Cells[i].Kind <= ckPower)
            leftmost[Cells[i].Kind] = i;
    for (TCellKind kind : {ckPower, ckMul, ckDiv, ckMinus, ckPlus}) {
        const int n = leftmost[kind];
        if (n == 0)
            continue;
        // An operator in cell 1 has no left operand: the text cannot be reduced.
        if (n == 1)
            return false;
        Position = n;
        Cells[n - 1].Value = ApplyOperator(kind, Cells[n - 1].Value, Cells[n + 1].Value);
        Cells[n - 1].Kind = ckNumber;
        Remove(n, 2);
        return true;
    }
    return false;
}

double Refuse() {
    ShowErrorDialog(CrookedExpression);
    return Cells[1].Value;
}

} // namespace

void DelCell(int n) {
    if (n < 1 || n >= MaxCells)
        return;
    std::memmove(&Cells[n], &Cells[n + 1], sizeof(TCell) * (MaxCells - n));
}

double CalcExpr(std::string text, double x) {
    ClearCells();
    if (!ScanText(text, x))
        return Refuse();
    for (int counter = FirstPass;;) {
        if (counter >= LastPass)
            return Refuse();
        ++counter;
        int last = 0;
        const bool stepped = ReductionPass(last);
        if (last <= 1)
            break;
        // A pass without a step leaves the table as it was, so every later pass
        // would do the same until the limit: refuse at once.
        if (!stepped)
            return Refuse();
    }
    return Cells[1].Value;
}
