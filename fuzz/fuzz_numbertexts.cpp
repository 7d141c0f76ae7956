// The two texts of a double. Input: one byte of Digits, then up to eight bytes
// of the value (see ReadDouble).
//
// The rounded display text has the program's form, lies within rounding of the
// value, converts back to exactly the number that replaced the value, and
// rounding that number again gives the same text (in the same form, up to 16
// places). The general number text has the program's form and converts back to
// the value rounded half away from zero to 15 significant digits, worked out
// here from the exact decimal expansion.

#include "faults/Faults.h"
#include "fuzz/FuzzChecks.h"
#include "texts/NumberTexts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <regex>
#include <string>

namespace {

// Both texts: no leading zeros, no trailing zeros after the comma.
const std::regex FixedForm("-?(0|[1-9][0-9]*)(,[0-9]*[1-9])?");
const std::regex ExponentDisplay("-?[1-9],[0-9]E[+-][0-9]{4}");
const std::regex ExponentGeneral("-?[1-9](,[0-9]*[1-9])?E-?[1-9][0-9]*");

std::size_t Decimals(const std::string& text) {
    const std::size_t comma = text.find(',');
    return comma == std::string::npos ? 0 : text.size() - comma - 1;
}

// The largest error that rounding to `places` may make: half a unit of the last
// place, the digits that the fixed text ignores (beyond the 17th decimal and the
// 18th significant digit), and the rounding of the conversion.
long double DisplayTolerance(double value, double rounded, int places) {
    const long double magnitude = std::fabs(static_cast<long double>(value));
    const long double ulp =
        std::nextafter(std::fmax(std::fabs(value), std::fabs(rounded)), INFINITY) -
        std::fmax(std::fabs(value), std::fabs(rounded));
    if (magnitude >= 0x1p120L)
        return magnitude * 0.0501L + ulp;
    return 0.5L * std::pow(10.0L, -places) * 1.000001L + 1e-17L * (1 + magnitude) + 2 * ulp;
}

void CheckDisplayText(double value, std::uint8_t digits) {
    const int places = std::min(digits + 1, 216);
    const std::string input = "value " + Show(value) + ", Digits " + std::to_string(digits);
    double rounded = value;
    std::string text;
    try {
        text = RoundedDisplayText(rounded, digits);
    } catch (const EOverflow&) {
        Require(std::fabs(value) >= 1.74e308, "an overflow below 1,75E308", input);
        return;
    } catch (const std::exception& error) {
        Fail("the display text raised an unexpected fault", input + ": " + error.what());
    }
    const std::string story = input + " -> \"" + text + "\" = " + Show(rounded);
    Require(std::fabs(value) < 1.76e308, "no overflow from 1,75E308 on", story);
    const bool fixed = std::fabs(value) < 0x1p120;
    Require(fixed ? std::regex_match(text, FixedForm) && Decimals(text) <= std::size_t(places)
                  : std::regex_match(text, ExponentDisplay),
            "the display text has the wrong form", story);
    Require(std::signbit(rounded) == std::signbit(value), "rounding changed the sign", story);
    Require(std::fabs(static_cast<long double>(rounded) - value) <=
                DisplayTolerance(value, rounded, places),
            "the rounded value is too far from the value", story);

    const double converted = ConvertNumber(text);
    Require(converted == rounded && std::signbit(converted) == std::signbit(rounded),
            "the display text does not convert to the rounded value", story);
    // From 2^120 on the text has two digits, and 1,3E+0036 lies below 2^120 again:
    // rounding that number once more gives its fixed text instead. From 17 places
    // on the fixed text cuts the value at the 17th decimal instead of rounding it,
    // so the number it denotes may be cut one unit lower the next time.
    if (fixed != (std::fabs(rounded) < 0x1p120) || places >= 17)
        return;
    double again = rounded;
    const std::string textAgain = RoundedDisplayText(again, digits);
    Require(textAgain == text && again == rounded, "rounding the rounded value again changes it",
            story + " -> \"" + textAgain + "\"");
}

// The value rounded half away from zero to 15 significant digits, as the nearest
// double; from the exact expansion that glibc's printf gives.
double Rounded15(double value) {
    static char exact[800];
    std::snprintf(exact, sizeof exact, "%.766e", std::fabs(value));
    std::string digits;
    digits += exact[0];
    digits += std::string(exact + 2, 14);
    char* e = std::strchr(exact, 'e');
    int exponent = std::atoi(e + 1);
    if (exact[16] >= '5') {
        int i = 14;
        for (; i >= 0 && digits[i] == '9'; --i)
            digits[i] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            ++exponent;
        } else {
            ++digits[i];
        }
    }
    const std::string text = digits.substr(0, 15) + "e" + std::to_string(exponent - 14);
    const double rounded = std::strtod(text.c_str(), nullptr);
    return value < 0 ? -rounded : rounded;
}

std::size_t SignificantDigits(const std::string& text) {
    std::size_t count = 0;
    bool leading = true;
    for (char c : text) {
        if (c == 'E')
            break;
        if (c < '0' || c > '9')
            continue;
        leading = leading && c == '0';
        count += leading ? 0 : 1;
    }
    return count;
}

void CheckGeneralText(double value) {
    const std::string text = GeneralNumberText(value);
    const std::string story = "value " + Show(value) + " -> \"" + text + "\"";
    Require(std::regex_match(text, FixedForm) || std::regex_match(text, ExponentGeneral),
            "the general text has the wrong form", story);
    Require(SignificantDigits(text) <= 15, "the general text has more than 15 digits", story);
    const double expected = value == 0 ? 0.0 : Rounded15(value);
    double converted = 0;
    try {
        converted = ConvertNumber(text);
    } catch (const EOverflow&) {
        // Near the largest double the rounded value lies beyond the double's range.
        Require(std::isinf(expected), "the general text overflows", story);
        return;
    } catch (const std::exception& error) {
        Fail("the general text does not convert", story + ": " + error.what());
    }
    Require(converted == expected && std::signbit(converted) == std::signbit(expected),
            "the general text does not convert to the value rounded to 15 digits",
            story + " = " + Show(converted) + ", expected " + Show(expected));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double value = 0;
    if (size < 1 || !ReadDouble(data + 1, size - 1, value))
        return 0;
    CheckDisplayText(value, data[0]);
    CheckGeneralText(value);
    return 0;
}
