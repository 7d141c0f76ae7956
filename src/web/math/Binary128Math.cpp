// The exponential and the logarithms of long double where it is IEEE binary128
// (WebAssembly). The C library there returns the double results for them, so
// x^y, computed as exp(y·ln x), came out as 7,999999999999998 for 2^3.
//
// The desktop computes them in x87 extended precision: the argument and the
// result each carry a 64-bit significand. x^y = exp(y·ln x) for a large
// y·ln x inherits that rounding (a few units in a double's last place, so
// that x^11 shows other digits), so these compute about 110 bits and round
// the argument and the result to 64 bits as the x87 unit does. What remains
// different is the x87 functions' own error in their last bit, and a result
// that lies within it of a double's rounding boundary. The linker takes them
// in place of the library's.

#include <cfloat>
#include <cmath>

#if LDBL_MANT_DIG == 113

namespace {

constexpr long double Ln2 = 0.693147180559945309417232121458176568075500134360255254120680L;
constexpr long double Log2E = 1.44269504088896340735992468100189213742664595415298593413544L;
constexpr long double Ln10 = 2.30258509299404568401799145468436420760110148862877297603333L;
constexpr long double Sqrt2 = 1.41421356237309504880168872420969807856967187537694807317668L;

// `x` rounded to a 64-bit significand, to the nearest, ties to even.
long double Extended(long double x) {
    if (!std::isfinite(x) || x == 0)
        return x;
    int e = 0;
    const long double m = frexpl(x, &e);
    return ldexpl(rintl(ldexpl(m, 64)), e - 64);
}

// ln(m) for m in [√½; √2): 2·atanh(s) with s = (m − 1)/(m + 1), |s| < 0,172;
// m − 1 is exact there, so the result keeps its relative precision near 1.
long double LogNear1(long double m) {
    const long double s = (m - 1) / (m + 1);
    const long double s2 = s * s;
    // s2 < 0,0295: 23 terms leave less than 2^-115.
    long double sum = 0;
    for (int k = 45; k >= 3; k -= 2)
        sum = (sum + 1.0L / k) * s2;
    return 2 * (s + s * sum);
}

// ln x with about 110 bits.
long double Log(long double x) {
    if (std::isnan(x) || x == INFINITY)
        return x;
    if (x == 0)
        return -INFINITY;
    if (x < 0)
        return NAN;
    int e = 0;
    long double m = frexpl(x, &e); // x = m·2^e, m in [½; 1)
    if (m < Sqrt2 / 2) {
        m *= 2;
        --e;
    }
    return e * Ln2 + LogNear1(m);
}

} // namespace

extern "C" {

long double expl(long double x) {
    return Extended(exp2l(Extended(x) * Log2E));
}

long double logl(long double x) {
    return Extended(Log(x));
}

long double log10l(long double x) {
    const long double l = Extended(Log(x) / Ln10);
    // A power of ten gives its exponent exactly, as the x87 instruction does.
    const long double whole = std::round(l);
    if (whole == l || !(std::fabs(whole) < 4933))
        return l;
    return powl(10.0L, whole) == x ? whole : l;
}

long double powl(long double x, long double y) {
    if (y == 0 || x == 1)
        return 1;
    if (std::isnan(x) || std::isnan(y))
        return NAN;
    const bool whole = std::trunc(y) == y;
    if (x < 0 && !whole)
        return NAN;
    // Whole exponents by squaring, exact while the result fits 113 bits.
    if (whole && std::fabs(y) <= 64) {
        long long n = static_cast<long long>(std::fabs(y));
        long double base = x, result = 1;
        for (; n > 0; n >>= 1, base *= base)
            if (n & 1)
                result *= base;
        return y < 0 ? 1 / result : result;
    }
    const long double magnitude =
        x == 0 ? (y > 0 ? 0.0L : INFINITY) : Extended(exp2l(y * Log(std::fabs(x)) * Log2E));
    const bool odd = whole && std::fmod(y, 2.0L) != 0;
    return x < 0 && odd ? -magnitude : magnitude;
}

} // extern "C"

#endif
