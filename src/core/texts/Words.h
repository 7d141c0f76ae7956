#pragma once
// The words of the program's texts in the language on view. The texts are
// written in Russian, the program's own language, and stand in the code as the
// keys of their translations; the windows' floor sets how they are translated
// when another language is chosen. Numbers are put into a text after its words
// are translated, so that they keep the program's formatting.

#include <functional>
#include <initializer_list>
#include <string>

// Marks `text` of `context` for translation where it is only named (a constant
// used later); the text itself is kept as it stands.
#define TR_NOOP(context, text) text

// `text` of `context` in the language on view: `text` itself while no
// translation is set or the translation has none.
std::string Tr(const char* context, const char* text);

using TTranslate = std::function<std::string(const char* context, const char* text)>;

// Sets how Tr translates; an empty function leaves every text as written.
void SetTranslate(TTranslate translate);

// `pattern` with %1, %2 … %9 replaced by the values in order, as the windows'
// QString::arg does: the numbers go into a text after its words are translated.
std::string Fill(const std::string& pattern, std::initializer_list<std::string> values);
