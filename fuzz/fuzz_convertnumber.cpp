// The number conversion on arbitrary texts, checked against two independent
// readings: a regular expression of the number grammar (with the rule that the
// exponent digits are read while the exponent is below 500) decides whether the
// text is a number, and the C library's strtod, on the same text with a point,
// gives its value.

#include "faults/Faults.h"
#include "fuzz/FuzzChecks.h"
#include "texts/NumberTexts.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <regex>
#include <string>

namespace {

// Longer texts are skipped: std::regex recurses once per character.
constexpr std::size_t MaxLength = 256;

const std::regex& Grammar() {
    static const std::regex grammar(" *([+-]?)([0-9]*),?([0-9]*)(?:[Ee][+-]?0*([0-9]*))? *");
    return grammar;
}

// Whether the text is a number by the grammar; `hasDigits` tells whether its
// mantissa holds a digit.
bool IsNumberText(const std::string& text, bool& hasDigits) {
    std::smatch match;
    if (!std::regex_match(text, match, Grammar()))
        return false;
    const std::size_t comma = text.find(',');
    const std::size_t mantissaEnd = text.find_first_of("Ee");
    // The mantissa needs a digit or its comma; the regex cannot say "one of them".
    hasDigits = match[2].length() + match[3].length() > 0;
    if (!hasDigits && (comma == std::string::npos || comma > mantissaEnd))
        return false;
    // Exponent digits are read while the exponent so far is below 500.
    const std::string exponent = match[4].str();
    return exponent.size() <= 3 || (exponent.size() == 4 && std::stoi(exponent.substr(0, 3)) < 500);
}

// The value strtod gives for the number text: spaces dropped, the comma a point.
long double Reference(const std::string& text, bool hasDigits) {
    std::string c;
    for (char ch : text)
        if (ch != ' ')
            c += ch == ',' ? '.' : ch;
    const bool negative = c[0] == '-';
    if (!hasDigits)
        return negative ? -0.0L : 0.0L;
    return std::strtold(c.c_str(), nullptr);
}

// Equal, or one unit in the last place apart, or an underflow read as zero.
bool Agrees(double value, long double reference) {
    const double nearest = static_cast<double>(reference);
    if (value == nearest)
        return std::signbit(value) == std::signbit(nearest);
    if (std::fabs(nearest) < DBL_MIN && value == 0)
        return std::signbit(value) == std::signbit(nearest);
    return std::nextafter(nearest, value) == value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > MaxLength)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    bool hasDigits = false;
    const bool number = IsNumberText(text, hasDigits);
    const long double reference = number ? Reference(text, hasDigits) : 0;
    const std::string input = "text \"" + text + "\"";
    try {
        const double value = ConvertNumber(text);
        Require(number, "a text that is not a number converted", input + " -> " + Show(value));
        Require(std::isfinite(value), "the conversion gave an infinity or a NaN", input);
        Require(Agrees(value, reference), "the conversion gave another value than strtod",
                input + " -> " + Show(value) + ", strtod " + Show(static_cast<double>(reference)));
    } catch (const EConvertError& fault) {
        // Compared as C strings: a zero byte in the text ends the message.
        Require(std::strcmp(fault.what(), ConversionFaultText(text).c_str()) == 0,
                "the conversion error misquotes the text", input + ": " + fault.what());
        // A number fails the conversion only beyond the extended range.
        Require(!number || std::isinf(reference), "a number did not convert", input);
    } catch (const EOverflow&) {
        Require(number && std::fabs(reference) > DBL_MAX, "an overflow for a number within range",
                input);
    } catch (const std::exception& error) {
        Fail("the conversion raised something other than its two faults",
             input + ": " + error.what());
    }
    return 0;
}
