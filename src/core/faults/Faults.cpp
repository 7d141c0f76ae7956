/*
 * Builds the fault texts shown to the user and stores extended-precision results as doubles,
 * turning a NaN into EInvalidOp and a rounded infinity into EOverflow.
 */
#include "faults/Faults.h"

#include <cmath>

EFault::EFault(const std::string& message) : std::runtime_error(message), message_(message) {}

// Faults return their whole stored message; any other exception gives what().
std::string_view ErrorMessage(const std::exception& error) {
    if (const auto* fault = dynamic_cast<const EFault*>(&error))
        return fault->Message();
    return error.what();
}

EConvertError::EConvertError(const std::string& text)
    : EFault("'" + text + "' is not a valid floating point value") {}

EZeroDivide::EZeroDivide() : EFault("Floating point division by zero") {}

EInvalidOp::EInvalidOp() : EFault("Invalid floating point operation") {}

EOverflow::EOverflow() : EFault("Floating point overflow") {}

double StoreDouble(long double value) {
    if (std::isnan(value))
        throw EInvalidOp();
    const double stored = static_cast<double>(value);
    if (std::isinf(stored))
        throw EOverflow();
    return stored;
}
