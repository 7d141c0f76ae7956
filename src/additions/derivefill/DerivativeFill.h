#pragma once
// The button of the tangent page and of the combined method's page that fills
// the fields f'(x) and f''(x) with the derivatives of f(x), worked out in the
// program's own language, only when it is pressed. Where there are none, a text beside the button says why and the
// fields stay as they are; no box is shown.

// Puts the button and its text on the main window's tangent page and on the
// combined method's page.
void AttachDerivativeFill();
