#pragma once
// Live checks of the main window's function fields. A short pause after the
// last change, every function field is checked: a text the evaluator would
// refuse gets a red frame, a doubtful one (a typed derivative that disagrees
// with f, a g(x) without x, a text that faults at every x tried, characters
// the evaluator skips) an amber one, and
// the field's tooltip says why. The field's text, place and size stay as they
// are; the checks evaluate in tables of their own and never show a dialog.

// Attaches the checks to the function fields of the main window.
void AttachTextChecks();

// Switches the checks on or off; off takes every mark away.
void SetTextChecksEnabled(bool enabled);

// Sets the pause after the last change before the fields are checked (400 ms
// unless set) and returns the pause it replaces.
int SetTextCheckPause(int milliseconds);
