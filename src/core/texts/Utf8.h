#pragma once
// Characters of UTF-8 texts, as the fields hand them over: a character is one
// lead byte followed by its continuation bytes, which have the form 10xxxxxx.

#include <algorithm>
#include <cstddef>
#include <string_view>

// Whether `byte` starts a character (it is no continuation byte).
inline bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The number of characters of `text`.
inline std::size_t Utf8Length(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), StartsCharacter));
}
