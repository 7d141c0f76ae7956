#pragma once
// The program's start, shared by main() and the tests: the windows, then what
// is built beside them.

#include <QString>

// The application title: the taskbar text and the title of the default error
// box, in Russian.
extern const QString ApplicationTitleText;

// Sets the platform up and creates the windows hidden (the eight given ones, then
// the secant and the combined method's), main window first, speaking
// `language` ("ru" or "en").
void CreateProgram(const QString& language = QStringLiteral("ru"));
