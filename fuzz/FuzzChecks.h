#pragma once
// What the fuzz targets share: reporting a broken property so that libFuzzer
// keeps the input, and reading a double out of raw bytes.

#include <cstddef>
#include <cstdint>
#include <string>

// Prints the property and the details, then aborts the run.
[[noreturn]] void Fail(const std::string& property, const std::string& detail);

inline void Require(bool holds, const char* property, const std::string& detail) {
    if (!holds)
        Fail(property, detail);
}

// Up to eight bytes, most significant first, the missing low bytes zero: one
// byte already gives a sign and an exponent. False for an infinity or a NaN,
// which the program never stores.
bool ReadDouble(const std::uint8_t* data, std::size_t size, double& value);

// A double with all its digits, for the messages.
std::string Show(double value);

// The text of the conversion error for `text`.
std::string ConversionFaultText(const std::string& text);
