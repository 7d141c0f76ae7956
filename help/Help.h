#pragma once
// The built-in help: F1 or the "?" button of any window opens a window with the
// rules of the expression language, the fields, the methods and the messages.

class QWidget;

// Gives every window its "?" button, which F1 presses.
void AttachHelp();

// Shows the help beside `window`, where it can be read while `window` waits
// for input, even when `window` is modal.
void ShowHelp(QWidget* window);

// The help window; null until it has first been shown.
QWidget* HelpWindow();
