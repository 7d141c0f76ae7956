#pragma once
// The built-in help: F1 or the "?" button of any window opens a window with the
// rules of the expression language, the fields, the methods and the messages;
// F1 opens it in the message boxes and the dialogs of saving and printing too.
// It speaks the language on view and, when open, follows a change of language.

class QWidget;

// Gives every window its "?" button, which F1 presses.
void AttachHelp();

// Shows the help beside `window`, where it can be read while `window` waits
// for input, even when `window` is modal, and stays usable whichever window
// is modal later. A message box opens it at the explanation of its message,
// the dialogs of saving and printing at the section on saving.
void ShowHelp(QWidget* window);

// The help window; null until it has first been shown.
QWidget* HelpWindow();
