#include "texts/Filters.h"

#include <array>

namespace {

struct Mapping {
    std::array<char32_t, 3> From; // Cyrillic lowercase, Cyrillic capital, Latin capital
    char32_t To;
};

// The Russian layout puts these Cyrillic letters on the keys of the Latin ones.
constexpr std::array<Mapping, 9> kLetters{{
    {{U'\u0447', U'\u0427', U'X'}, U'x'},
    {{U'\u0441', U'\u0421', U'C'}, U'c'},
    {{U'\u0449', U'\u0429', U'O'}, U'o'},
    {{U'\u044B', U'\u042B', U'S'}, U's'},
    {{U'\u0448', U'\u0428', U'I'}, U'i'},
    {{U'\u0442', U'\u0422', U'N'}, U'n'},
    {{U'\u0434', U'\u0414', U'L'}, U'l'},
    {{U'\u0435', U'\u0415', U'T'}, U't'},
    {{U'\u043F', U'\u041F', U'G'}, U'g'},
}};

} // namespace

char32_t NumberFilter(char32_t typed) {
    return typed == U'.' ? U',' : typed;
}

char32_t FormulaFilter(char32_t typed) {
    if (typed == U'.')
        return U',';
    for (const Mapping& m : kLetters)
        for (char32_t from : m.From)
            if (typed == from)
                return m.To;
    if (typed == U':')
        return U'^';
    return typed;
}
