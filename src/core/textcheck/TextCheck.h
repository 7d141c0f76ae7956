#pragma once
// A check of a function text before the program evaluates it: would the
// evaluator refuse it, or reduce it with a value that an earlier evaluation
// left in its table, and why, told in plain words of the language on view with
// the place in the text.
// Characters the evaluator skips are named where they break the text, and a
// mended text is offered only when every fix keeps the meaning.
// Texts are UTF-8, as the fields hand them to the evaluator; places count
// characters from 1. Evaluations run in a table of the check's own.

#include <string>

enum class TTextProblem {
    None,
    Empty,              // no number, x, sign, bracket or name at all
    BadNumber,          // a number run with more than one comma
    TooManyCells,       // more than the 49 cells the table holds
    AdjacentOperands,   // two numbers, or a number and a bracket, without a sign
    NameWithoutBracket, // a function name not followed by "("
    UnpairedOpen,       // a "(" without its ")"
    UnpairedClose,      // a ")" without its "("
    MissingOperand,     // an operator without a number on one side, or "()"
    UnknownCharacters,  // characters or a name the evaluator skips, where the text breaks
    Unreducible,        // the evaluator refuses the text for none of the above
    // Warnings: the text is evaluated, but most likely not as meant.
    NoVariable,        // the right-hand side g(x) has no x
    NoValue,           // every evaluation faults, at whatever x was tried
    SkippedCharacters, // characters the evaluator skips without effect
};

struct TTextVerdict {
    TTextProblem Problem = TTextProblem::None;
    // The first character of the piece the message names, counted from 1; 0
    // when the problem has no one place.
    int Place = 0;
    std::string Message;

    bool Sound() const { return Problem == TTextProblem::None; }
    // A problem that makes the evaluator refuse the text or compute garbage.
    bool Refused() const { return !Sound() && Problem < TTextProblem::NoVariable; }
};

// Checks `text` as a function of x. `needsX`: the text is the right-hand side
// of x = g(x), where a text without x is worth a warning.
TTextVerdict CheckText(const std::string& text, bool needsX = false);

// The number of cells with its word in the language on view: "1 клетка",
// "2 клетки", "5 клеток" in Russian.
std::string CellCount(std::size_t n);
