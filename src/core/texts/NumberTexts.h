#pragma once
// The program's number texts. The decimal separator is always the comma; none
// of these functions depends on the process locale.

#include <cstdint>
#include <string>

// The number conversion: text -> double. Leading and trailing spaces, an
// optional sign, digits with at most one comma, an optional exponent. Raises
// EConvertError for anything else, EOverflow beyond the double's range.
double ConvertNumber(const std::string& text);

// The rounded display text of `value` with digits + 1 places (at most 216),
// trailing zeros dropped, decimal comma; `value` becomes the number the text
// denotes. Raises EOverflow from a magnitude of 1,75E308 on.
std::string RoundedDisplayText(double& value, std::uint8_t digits);

// The number of places taken from a tolerance text: the characters after the
// first comma (all of them when there is none), modulo 256.
std::uint8_t DigitsRule(const std::string& tolerance);

// The general number text: 15 significant digits, half away from zero,
// fixed form for exponents -3..15 ("0,0001", "1234,5"), else "1E-5", "-2,5E-7".
std::string GeneralNumberText(double value);

// The step label "(n)".
std::string StepLabel(int n);
