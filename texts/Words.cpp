/*
 * Keeps one translation function in a function-local static; Tr calls it when set, else returns
 * text unchanged.
 */
#include "texts/Words.h"

#include <utility>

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
