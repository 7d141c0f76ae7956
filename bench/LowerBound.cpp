/*
 * Turns a function text into a fixed array of tokens and hands that array to one hand-written
 * function per default text. That function reads its operands by position and applies the
 * evaluator's arithmetic in the evaluator's order. LowerBound ties the two: Scan fills TTokens,
 * then the chosen TOperations runs on Items. Each operations function fits only the exact text it
 * is paired with in BoundTexts, since its token indices count that text's tokens from 0.
 */
#include "bench/LowerBound.h"

#include "faults/Faults.h"

#include <cmath>

namespace {

// A token per cell that the evaluator's scan would make; the default texts make
// far fewer than the table holds.
struct TTokens {
    // Scan stops at MaxCells - 1 tokens, so a longer text is cut short rather than overrunning the
    // array.
    TToken Items[MaxCells - 1];
    int Count = 0;
};

bool IsDigitOrComma(char c) {
    return (c >= '0' && c <= '9') || c == ',';
}

// A short number run: its digits as a whole number divided by the power of ten
// of its places, one correctly rounded division.
double RunValue(const char* from, const char* to) {
    // Digits accumulate with the comma skipped, and each digit after it multiplies the scale by
    // ten: "0,6" gives 6 / 10, and "12,34" gives 1234 / 100.
    long long digits = 0;
    long long scale = 1;
    bool comma = false;
    for (const char* p = from; p < to; ++p) {
        if (*p == ',') {
            comma = true;
            continue;
        }
        digits = digits * 10 + (*p - '0');
        if (comma)
            scale *= 10;
    }
    return static_cast<double>(digits) / static_cast<double>(scale);
}

// For "sin" at p it needs two more characters, p[1] == 'i' and p[2] == 'n'; with no third letter,
// only p[1] is checked.
bool Letters(const char* p, const char* end, char second, char third = 0) {
    return end - p > (third ? 2 : 1) && p[1] == second && (!third || p[2] == third);
}

void Scan(const std::string& text, double x, TTokens& tokens) {
    const char* const end = text.data() + text.size();
    for (const char* p = text.data(); p < end && tokens.Count < MaxCells - 1; ++p) {
        // Every token starts as a number, and "x" keeps that kind with the value x; characters
        // that match nothing, spaces among them, are skipped without a token.
        TToken token{ckNumber, 0};
        switch (*p) {
        case '+':
            token.Kind = ckPlus;
            break;
        case '-':
            token.Kind = ckMinus;
            break;
        case '*':
            token.Kind = ckMul;
            break;
        case '/':
            token.Kind = ckDiv;
            break;
        case '^':
            token.Kind = ckPower;
            break;
        case '(':
            token.Kind = ckOpen;
            break;
        case ')':
            token.Kind = ckClose;
            break;
        case 'x':
            token.Value = x;
            break;
        case 's':
            if (!Letters(p, end, 'i', 'n'))
                continue;
            token.Kind = ckSin;
            // Moves onto the name's last letter, and the loop's ++p then steps past it.
            p += 2;
            break;
        case 'c':
            if (!Letters(p, end, 'o', 's'))
                continue;
            token.Kind = ckCos;
            p += 2;
            break;
        case 't':
            if (!Letters(p, end, 'g'))
                continue;
            token.Kind = ckTg;
            ++p;
            break;
        case 'l':
            if (Letters(p, end, 'g'))
                token.Kind = ckLg;
            else if (Letters(p, end, 'n'))
                token.Kind = ckLn;
            else
                continue;
            ++p;
            break;
        default: {
            if (!IsDigitOrComma(*p))
                continue;
            const char* const start = p;
            // A run continues while the next character is a digit or a comma, so "0,6" becomes one
            // token.
            while (p + 1 < end && IsDigitOrComma(p[1]))
                ++p;
            token.Value = RunValue(start, p + 1);
        }
        }
        tokens.Items[tokens.Count++] = token;
    }
}

// The evaluator's arithmetic: extended precision, each result checked and
// stored as a double.
double Power(double a, double b) {
    const long double la = a, lb = b;
    // A zero base gives 0 for any exponent, and a positive base goes through e^(b ln a).
    if (a == 0)
        return 0;
    if (a > 0)
        return StoreDouble(std::exp(lb * std::log(la)));
    // A negative base takes its sign from the parity of b's whole part: (-2)^3 has whole part 3,
    // which is odd, so it gives -e^(3 ln 2) = -8.
    const long double whole = std::trunc(lb);
    if (!(whole >= -0x1p63L && whole < 0x1p63L))
        throw EInvalidOp();
    const long double magnitude = std::exp(lb * std::log(-la));
    return StoreDouble(static_cast<long long>(whole) % 2 == 0 ? magnitude : -magnitude);
}

double Multiply(double a, double b) {
    return StoreDouble(static_cast<long double>(a) * b);
}

double Divide(double a, double b) {
    // 0/0 throws EInvalidOp, and any other division by zero throws EZeroDivide.
    if (b == 0) {
        if (a == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return StoreDouble(static_cast<long double>(a) / b);
}

double Subtract(double a, double b) {
    return StoreDouble(static_cast<long double>(a) - b);
}

double Add(double a, double b) {
    return StoreDouble(static_cast<long double>(a) + b);
}

long double Logarithm(double v) {
    if (v == 0)
        throw EZeroDivide();
    if (v < 0)
        throw EInvalidOp();
    // The result stays long double, so Lg divides by ln 10 before the single rounding to double.
    return std::log(static_cast<long double>(v));
}

double Ln(double v) {
    return StoreDouble(Logarithm(v));
}

double Lg(double v) {
    return StoreDouble(Logarithm(v) / std::log(10.0L));
}

// The tokens are numbered from 0 in the order of the text. "^" goes first,
// then "*", "/", "-", "+", each time the leftmost; brackets first of all, the
// last opened first.

// x^3-2*x^2+3*x-5: x ^ 3 - 2 * x ^ 2 + 3 * x - 5
double Chord(const TToken* t) {
    // Tokens 0 and 2 are x and 3, tokens 6 and 8 are x and 2, and tokens 4, 10, 12 and 14 are 2,
    // 3, x and 5.
    const double cube = Power(t[0].Value, t[2].Value);
    const double square = Power(t[6].Value, t[8].Value);
    const double twice = Multiply(t[4].Value, square);
    const double thrice = Multiply(t[10].Value, t[12].Value);
    const double left = Subtract(cube, twice);
    const double right = Subtract(thrice, t[14].Value);
    return Add(left, right);
}

// (lg(x)+3)^(1/2): ( lg ( x ) + 3 ) ^ ( 1 / 2 )
double Iteration(const TToken* t) {
    // The bracket at token 9 is opened last, so 1/2 is computed before lg(x), whose bracket opens
    // at token 2.
    const double half = Divide(t[10].Value, t[12].Value);
    const double lg = Lg(t[3].Value);
    const double sum = Add(lg, t[6].Value);
    return Power(sum, half);
}

// x*x-0,6: x * x - 0,6
double Bisection(const TToken* t) {
    // 0,6 is a single token, number 4.
    return Subtract(Multiply(t[0].Value, t[2].Value), t[4].Value);
}

// 0-ln(10)/x*x-2: 0 - ln ( 10 ) / x * x - 2, read as 0 - ln 10 / (x*x) - 2
double SecondDerivative(const TToken* t) {
    const double ln = Ln(t[4].Value);
    // x*x comes before the division because "*" ranks ahead of "/".
    const double square = Multiply(t[7].Value, t[9].Value);
    const double quotient = Divide(ln, square);
    const double difference = Subtract(t[0].Value, quotient);
    return Subtract(difference, t[11].Value);
}

} // namespace

const TBoundText BoundTexts[4] = {
    {"chord", "x^3-2*x^2+3*x-5", Chord},
    {"iteration", "(lg(x)+3)^(1/2)", Iteration},
    {"bisection", "x*x-0,6", Bisection},
    {"second derivative", "0-ln(10)/x*x-2", SecondDerivative},
};

double LowerBound(const std::string& text, TOperations operations, double x) {
    TTokens tokens;
    Scan(text, x, tokens);
    return operations(tokens.Items);
}
