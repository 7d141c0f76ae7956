#pragma once
// Derivatives of function texts, written back in the program's own language as
// its evaluator reads it: the fixed order ("^", "*", "/", "-", "+", each time
// the leftmost), no minus in front of a number ("0-…"), brackets only where that
// order needs them, numbers with the decimal comma, at most 49 cells. Texts are
// UTF-8, as the fields hold them. Nothing here touches the program's cell table
// or shows a box.

#include <string>

// One derivative: its text, or the reason why there is none.
struct TDerivative {
    std::string Text;   // the derivative; empty when there is none
    std::string Reason; // why there is none, in the language on view; empty when Text holds one
    std::string Note;   // where Text does not hold although f is defined, as Reason; or empty

    bool Found() const { return Reason.empty(); }
};

struct TDerivatives {
    TDerivative First;  // f'
    TDerivative Second; // f'', the derivative of First's text; First's reason when it has none
};

// The derivative of `f` as the evaluator groups and computes it, simplified, or why there is none.
TDerivative Derive(const std::string& f);

// f' of `f` and f'' as the derivative of that f' text.
TDerivatives DeriveTwice(const std::string& f);
