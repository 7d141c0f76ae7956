/*
 * Keeps one process-wide translation function behind Tr, which returns the text as written while
 * none is set, and fills %1…%9 in a single left-to-right pass, so a value that itself contains %2
 * is not expanded again.
 */
#include "texts/Words.h"

#include <utility>
#include <vector>

namespace {

TTranslate& Translate() {
    static TTranslate translate;
    return translate;
}

} // namespace

std::string Tr(const char* context, const char* text) {
    return Translate() ? Translate()(context, text) : std::string(text);
}

void SetTranslate(TTranslate translate) {
    Translate() = std::move(translate);
}

std::string Fill(const std::string& pattern, std::initializer_list<std::string> values) {
    const std::vector<std::string> args(values);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A %n with no matching value stays as written: with two values, "%3" is copied unchanged.
        const std::size_t n = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && n < args.size()) {
            out += args[n];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}
