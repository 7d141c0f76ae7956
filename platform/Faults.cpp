/*
 * Fault types with fixed messages, and StoreDouble, which narrows a long double and throws rather
 * than return NaN or infinity.
 */
#include "platform/Faults.h"

#include <cmath>

EConvertError::EConvertError(const std::string& text)
    : EFault("'" + text + "' is not a valid floating point value") {}

EZeroDivide::EZeroDivide() : EFault("Floating point division by zero") {}

EInvalidOp::EInvalidOp() : EFault("Invalid floating point operation") {}

EOverflow::EOverflow() : EFault("Floating point overflow") {}

double StoreDouble(long double value) {
    if (std::isnan(value))
        throw EInvalidOp();
    // Values beyond double's range turn infinite here, so overflow is tested after narrowing.
    const double stored = static_cast<double>(value);
    if (std::isinf(stored))
        throw EOverflow();
    return stored;
}
