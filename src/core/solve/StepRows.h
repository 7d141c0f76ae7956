#pragma once
// How each method's step window is read: its rows from top to bottom, each a
// list of pieces left to right, under the controls' given names, with the
// texts they show before a step writes them. The steps write into the named
// pieces (TStepView); a front-end shows the rows around what they wrote. The
// desktop windows declare the same rows (a test compares them).

#include <vector>

// How a piece looks.
enum class TPieceLook {
    Plain,   // the window's font
    Formula, // the larger font of the formulas' x and "="
    Bold,    // the larger font, bold
    Raised,  // a step number, small and raised after the piece before it
    EndMark, // "КОНЕЦ РЕШЕНИЯ !": bold, large, green
    Root,    // "x = root": red
};

struct TPiece {
    const char* Name; // the control's given name ("Label15")
    const char* Text; // what it shows before a step writes it
    TPieceLook Look = TPieceLook::Plain;
    // A fraction: the denominator under the bar, under its own name.
    const char* Under = nullptr;
    const char* UnderText = nullptr;
    // A raised step number stands after this many characters of the piece
    // before it; -1: after the whole piece.
    int At = -1;
    // Hidden when a solution starts, until a step shows it.
    bool HiddenAtStart = false;
    // The text is translated (context "Forms").
    bool Translated = false;
};

using TPieceRow = std::vector<TPiece>;

// The windows that show steps, the tangent's two among them.
enum class TStepWindow { Chord, TangentStart, Tangent, Bisection, Iteration, Secant, Combined };

struct TWindowRows {
    const char* Title; // the window's title, translated in context "Forms"
    std::vector<TPieceRow> Rows;
    // The rows from this one on stand in the window's group box; none: -1.
    int BoxFrom = -1;
};

const TWindowRows& StepWindowRows(TStepWindow window);
