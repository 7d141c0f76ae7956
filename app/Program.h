#pragma once
// The program's start, shared by main() and the tests: the windows, then what
// is built beside them.

#include <QString>

// The application title: the taskbar text and the title of the default error box.
extern const QString ApplicationTitleText;

// Sets the platform up and creates the eight windows hidden, main window first.
void CreateProgram();
