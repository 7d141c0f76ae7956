/*
 * Builds JSON text by chained calls, each appending to one string and returning the writer: Open
 * and OpenList go through Raw, Close and CloseList through End, and Member is Key followed by
 * Value. Text returns everything written so far.
 */
#pragma once
// A small writer of JSON text, for the answers the page reads.

#include <optional>
#include <string>
#include <vector>

class TJson {
  public:
    TJson& Open() { return Raw("{"); }
    TJson& Close() { return End("}"); }
    TJson& OpenList() { return Raw("["); }
    TJson& CloseList() { return End("]"); }
    // A member's name; its value follows.
    TJson& Key(const char* name);
    TJson& Value(const std::string& text);
    TJson& Value(const char* text) { return Value(std::string(text)); }
    TJson& Value(double number);
    TJson& Value(int number);
    TJson& Value(bool flag);
    TJson& Value(const std::optional<double>& number);
    TJson& Value(const std::vector<std::string>& texts);
    TJson& Value(const std::vector<double>& numbers);
    TJson& Null() { return Raw("null"); }
    // Any T with a Value overload, or a conversion to one, works here; any other T does not
    // compile.
    template <class T> TJson& Member(const char* name, const T& value) {
        return Key(name).Value(value);
    }
    const std::string& Text() const { return text_; }

  private:
    TJson& Raw(const char* text);
    TJson& End(const char* text);
    void Separate();
    std::string text_;
};
