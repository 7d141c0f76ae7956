#pragma once
// "RU | EN" at the right of the main window's strip: the language of every
// window, switched at once and remembered for the next start.

class QToolButton;

// Adds the switch to the main window's strip.
void AttachLanguageSwitch();

// The switch's two buttons, for the tests.
QToolButton* RussianButton();
QToolButton* EnglishButton();
