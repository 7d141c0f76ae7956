#pragma once
// The faults that end a user action. Their texts are shown to the user by the
// default error box, so they are part of the program's interface.

#include <stdexcept>
#include <string>
#include <string_view>

// Base of every fault the program raises on purpose.
class EFault : public std::runtime_error {
  public:
    explicit EFault(const std::string& message);
    // The whole message; what() ends at the first NUL of a quoted text.
    const std::string& Message() const { return message_; }

  private:
    std::string message_;
};

// The message of any error: the whole text of a fault, what() of any other.
std::string_view ErrorMessage(const std::exception& error);

// A text that is not a number: "'<text>' is not a valid floating point value".
class EConvertError : public EFault {
  public:
    explicit EConvertError(const std::string& text);
};

// Division by zero, also the logarithm of 0 and the tangent where the cosine is 0.
class EZeroDivide : public EFault {
  public:
    EZeroDivide();
};

// 0/0, the logarithm of a negative value, an exponent too large to truncate.
class EInvalidOp : public EFault {
  public:
    EInvalidOp();
};

// A result beyond the range of a double.
class EOverflow : public EFault {
  public:
    EOverflow();
};

// Stores an extended-precision result as a double; raises EOverflow when the
// rounded result is beyond the double's range and EInvalidOp for a not-a-number.
double StoreDouble(long double value);
