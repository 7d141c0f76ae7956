#pragma once
// How a step window is read: its rows, each a list of pieces left to right. The
// windows declare their rows; the layout and the solution record read them.

#include "platform/Controls.h"

#include <vector>

// One piece of a row as a reader meets it, left to right.
struct TRowPiece {
    // A label; for a fraction, its numerator.
    TLabel* Text = nullptr;
    // A fraction: the bar under the numerator and the denominator under the bar.
    TBevel* Bar = nullptr;
    TLabel* Under = nullptr;
    // A step number raised over the piece before it, at its given offset from it.
    bool Raised = false;
};

// One row of a step window: its pieces in reading order, all in one parent
// (the window or a group box).
using TRow = std::vector<TRowPiece>;
