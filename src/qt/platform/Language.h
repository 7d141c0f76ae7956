#pragma once
// The language the program speaks: Russian, its own, or English. The program's
// texts are written in Russian and translated from the translation built into
// the program; Qt's own texts (the file dialog, the print preview, the reasons
// a file could not be written) come from Debian's translations of Qt.

#include <QString>

#include <functional>

// Makes every text speak `language` ("ru" or "en") from now on: each window
// follows at once through Qt's LanguageChange. False, and nothing changed, for
// any other language.
bool SetLanguage(const QString& language);

// The language on view: "ru" until another is set.
QString Language();

// The language the user chose last ("ru" when never chosen or not one of ours),
// and keeping the choice for the next start.
QString SavedLanguage();
void SaveLanguage(const QString& language);

class QWidget;

// Calls `apply` now and again each time `control` hears of a change of
// language, so that a control built outside the windows' designs puts its
// words (text, tooltip, accessible name) in the language on view.
void KeepWords(QWidget* control, std::function<void()> apply);
