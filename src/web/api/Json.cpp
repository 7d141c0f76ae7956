/*
 * Builds JSON text by appending to one string. Separate adds a comma unless the text is empty or
 * ends in '{', '[' or ':', so keys and values can be chained without tracking where they are. End
 * appends closing text with no comma. Strings escape the quote, the backslash and control bytes;
 * bytes from 0x80 up pass through unchanged.
 */
#include "api/Json.h"

#include <cmath>
#include <cstdio>

void TJson::Separate() {
    if (!text_.empty() && text_.back() != '{' && text_.back() != '[' && text_.back() != ':')
        text_ += ',';
}

TJson& TJson::Raw(const char* text) {
    Separate();
    text_ += text;
    return *this;
}

TJson& TJson::End(const char* text) {
    text_ += text;
    return *this;
}

TJson& TJson::Key(const char* name) {
    // The name is written as an escaped string, and the colon that follows stops the next value
    // from taking a comma.
    Value(name);
    text_ += ':';
    return *this;
}

TJson& TJson::Value(const std::string& text) {
    Separate();
    text_ += '"';
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text_ += '\\';
            text_ += c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            text_ += escaped;
        } else {
            text_ += c;
        }
    }
    text_ += '"';
    return *this;
}

// Numbers go with all their digits, so that the page draws what was computed.
TJson& TJson::Value(double number) {
    // NaN and infinity have no JSON form, so they are written as null.
    if (!std::isfinite(number))
        return Null();
    char buffer[32];
    // 17 significant digits bring the same double back when the text is read, for example 0.1 as
    // 0.10000000000000001.
    std::snprintf(buffer, sizeof buffer, "%.17g", number);
    return Raw(buffer);
}

TJson& TJson::Value(int number) {
    return Raw(std::to_string(number).c_str());
}

TJson& TJson::Value(bool flag) {
    return Raw(flag ? "true" : "false");
}

TJson& TJson::Value(const std::optional<double>& number) {
    return number ? Value(*number) : Null();
}

TJson& TJson::Value(const std::vector<std::string>& texts) {
    OpenList();
    for (const std::string& text : texts)
        Value(text);
    return CloseList();
}

TJson& TJson::Value(const std::vector<double>& numbers) {
    OpenList();
    for (const double number : numbers)
        Value(number);
    return CloseList();
}
