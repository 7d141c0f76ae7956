#include "texts/NumberTexts.h"

#include "faults/Faults.h"
#include "texts/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The decimal expansion of a non-negative double: |value| = 0.Digits x 10^Exp10
// with Digits[0] != '0' (Digits is "0" and Exp10 1 for zero).
struct Decimal {
    std::string Digits;
    int Exp10 = 1;
};

// Every finite double has an exact decimal expansion of at most 767 significant
// digits; asking for that many gives the exact digits, not a rounded reading.
Decimal ExactDecimal(double magnitude) {
    if (magnitude == 0)
        return {"0", 1};
    std::array<char, 800> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                   std::chars_format::scientific, 766);
    (void)ec;
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t e = text.find('e');
    Decimal d;
    d.Digits.reserve(e);
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            d.Digits += text[i];
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(),
                    exponent);
    d.Exp10 = exponent + 1;
    return d;
}

// Adds one unit at the last place of a digit string; returns true when the
// carry ran out of the front ("999" -> "000" and true).
bool IncrementDigits(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

// The fixed text of a magnitude below 2^120 with `places` decimals, from the
// leading digits only (17 decimal places, 18 significant digits), rounded half
// away from zero. Returns the digits without sign and with a point.
std::string FixedText(double magnitude, int places) {
    const Decimal d = ExactDecimal(magnitude);
    // Digit i of d stands for 10^(Exp10 - 1 - i); keep those up to 10^-17 and
    // within the first 18 significant digits.
    const int kept = std::min<int>({static_cast<int>(d.Digits.size()), 18, d.Exp10 + 17});
    auto digitAt = [&](int power) -> char {
        const int i = d.Exp10 - 1 - power;
        return (i >= 0 && i < kept && magnitude != 0) ? d.Digits[i] : '0';
    };
    const int top = std::max(d.Exp10 - 1, 0);
    std::string digits; // from 10^top down to 10^-places
    digits.reserve(top + 1 + places);
    for (int power = top; power >= -places; --power)
        digits += digitAt(power);
    if (digitAt(-places - 1) >= '5' && IncrementDigits(digits))
        digits.insert(digits.begin(), '1');
    const std::size_t integerLength = digits.size() - places;
    std::size_t firstSignificant = 0;
    while (firstSignificant + 1 < integerLength && digits[firstSignificant] == '0')
        ++firstSignificant;
    return digits.substr(firstSignificant, integerLength - firstSignificant) + "." +
           digits.substr(integerLength);
}

// The exponent form for magnitudes from 2^120 on: "1.5E+0037".
std::string ExponentText(double magnitude) {
    const Decimal d = ExactDecimal(magnitude);
    std::string two = d.Digits.substr(0, 2);
    int exponent = d.Exp10 - 1;
    if (d.Digits.size() > 2 && d.Digits[2] >= '5' && IncrementDigits(two)) {
        two = "10";
        ++exponent;
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%c.%cE%c%04d", two[0], two[1], exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    return buffer;
}

// The significant digits of a positive magnitude rounded half away from zero to
// 15 digits: 0.Digits x 10^Exp10, trailing zeros dropped.
Decimal Rounded15(double magnitude) {
    std::array<char, 32> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                   std::chars_format::scientific, 16);
    (void)ec;
    Decimal d;
    const char* e = std::find(buffer.data(), end, 'e');
    for (const char* c = buffer.data(); c < e; ++c)
        if (*c != '.')
            d.Digits += *c;
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+'), end, exponent);
    d.Exp10 = exponent + 1;
    // The 17-digit reading is rounded; "50" in its last two places may hide an
    // exact expansion just below the half, so decide on the exact digits then.
    if (d.Digits.compare(15, 2, "50") == 0)
        d = ExactDecimal(magnitude);
    const bool up = d.Digits.size() > 15 && d.Digits[15] >= '5';
    d.Digits.resize(std::min<std::size_t>(d.Digits.size(), 15));
    if (up && IncrementDigits(d.Digits)) {
        d.Digits.insert(d.Digits.begin(), '1');
        d.Digits.pop_back();
        ++d.Exp10;
    }
    while (d.Digits.size() > 1 && d.Digits.back() == '0')
        d.Digits.pop_back();
    return d;
}

[[noreturn]] void NotANumber(const std::string& text) {
    throw EConvertError(text);
}

} // namespace

double ConvertNumber(const std::string& text) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    std::string significant; // the digits of the mantissa, leading zeros dropped
    int fractionDigits = 0;
    std::size_t taken = 0;
    auto takeDigits = [&](bool fraction) {
        while (i < n && IsDigit(text[i])) {
            // Leading zeros are dropped; after the comma they still count as places.
            if (!significant.empty() || text[i] != '0')
                significant += text[i];
            if (fraction)
                ++fractionDigits;
            ++i;
            ++taken;
        }
    };
    takeDigits(false);
    if (i < n && text[i] == ',') {
        ++i;
        ++taken;
        takeDigits(true);
    }
    if (taken == 0)
        NotANumber(text);

    int exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        while (i < n && IsDigit(text[i]) && exponent < 500)
            exponent = exponent * 10 + (text[i++] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        NotANumber(text);

    const double zero = negative ? -0.0 : 0.0;
    if (significant.empty())
        return zero;
    const long long scale = static_cast<long long>(exponent) - fractionDigits;
    const std::string normal = significant + "e" + std::to_string(scale);
    double value = 0;
    const auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        const long long order = scale + static_cast<long long>(significant.size()) - 1;
        if (order < 0)
            return zero; // too small for a double: underflow is no error
        long double extended = 0;
        const auto [p2, ec2] =
            std::from_chars(normal.data(), normal.data() + normal.size(), extended);
        (void)p2;
        if (ec2 == std::errc::result_out_of_range)
            NotANumber(text); // beyond the extended range
        throw EOverflow();
    }
    return negative ? -value : value;
}

std::string RoundedDisplayText(double& value, std::uint8_t digits) {
    const int places = std::min(digits + 1, 216);
    const double magnitude = std::fabs(value);
    std::string text = std::signbit(value) ? "-" : "";
    if (magnitude < 0x1p120) {
        text += FixedText(magnitude, places);
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    } else {
        text += ExponentText(magnitude);
    }
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text[point] = ',';
    value = ConvertNumber(text);
    return text;
}

std::uint8_t DigitsRule(const std::string& tolerance) {
    const std::size_t comma = tolerance.find(',');
    const std::size_t from = comma == std::string::npos ? 0 : comma + 1;
    return static_cast<std::uint8_t>(Utf8Length(std::string_view(tolerance).substr(from)) % 256);
}

std::string GeneralNumberText(double value) {
    if (value == 0)
        return "0";
    const Decimal d = Rounded15(std::fabs(value));
    const int e = d.Exp10;
    const int k = static_cast<int>(d.Digits.size());
    std::string text = value < 0 ? "-" : "";
    if (e >= -3 && e <= 15) {
        if (e <= 0) {
            text.append("0,").append(-e, '0').append(d.Digits);
        } else if (k <= e) {
            text.append(d.Digits).append(e - k, '0');
        } else {
            text.append(d.Digits, 0, e).append(1, ',').append(d.Digits, e);
        }
    } else {
        text += d.Digits[0];
        if (k > 1)
            text.append(1, ',').append(d.Digits, 1);
        text.append(1, 'E').append(std::to_string(e - 1));
    }
    return text;
}

std::string StepLabel(int n) {
    std::string label(1, '(');
    label.append(std::to_string(n)).append(1, ')');
    return label;
}
