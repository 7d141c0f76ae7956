#pragma once
// The lower bound for CalcExpr on the default function texts: the work that any
// evaluation of them has to do. The text is scanned into tokens (every number
// run converted, every x a token of its own) and exactly the operations that
// the evaluator performs are done on them, in its order: each in extended
// precision, the powers as e^(b ln a), each result checked and stored as a
// double. Only working that order out is left out, which CalcExpr does anew on
// every call. On these texts it gives CalcExpr's results bit for bit.

#include "evaluator/Evaluator.h"

#include <string>

struct TToken {
    TCellKind Kind;
    double Value;
};

// The operations of one text on its tokens, as the evaluator orders them.
using TOperations = double (*)(const TToken* tokens);

struct TBoundText {
    const char* Name;
    const char* Text;
    TOperations Operations;
};

// The four default function texts of the main window's pages.
extern const TBoundText BoundTexts[4];

// Scans `text` at x into tokens and performs `operations` on them.
double LowerBound(const std::string& text, TOperations operations, double x);
