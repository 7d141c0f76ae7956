/*
 * Helpers the fuzz targets share: Fail prints two marked lines to stderr and aborts, ReadDouble
 * builds a double from big-endian bytes, and Show and ConversionFaultText build message texts.
 */
#include "fuzz/FuzzChecks.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

void Fail(const std::string& property, const std::string& detail) {
    std::fprintf(stderr, "\n*** %s\n*** %s\n", property.c_str(), detail.c_str());
    std::abort();
}

bool ReadDouble(const std::uint8_t* data, std::size_t size, double& value) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8; ++i)
        bits = (bits << 8) | (i < size ? data[i] : 0);
    std::memcpy(&value, &bits, sizeof value);
    return std::isfinite(value);
}

std::string Show(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

std::string ConversionFaultText(const std::string& text) {
    return "'" + text + "' is not a valid floating point value";
}
