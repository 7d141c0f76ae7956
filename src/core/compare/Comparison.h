#pragma once
// The methods compared on one equation: every method that can take the page's
// f, [a; b] (x(0) for the iteration) and e solves it whole on a private table,
// with the program's own rounding (solve/WholeSolution), and its theory
// (theory/) gives the last step's bound and the true error. A method that
// cannot run says why, and the others go on. Nothing here touches the shared
// values, the program's cell table or a box.

#include "solve/WholeSolution.h"

#include <optional>
#include <string>
#include <vector>

// The page the comparison is asked from, its fields as typed.
struct TCompareInput {
    TMethod Page = TMethod::Chord;
    std::string F;       // f; g of x = g(x) on the iteration page
    std::string A, B;    // the ends (the secant's x(0), x(1)); x(0) in A on the iteration page
    std::string E;       // the tolerance
    std::string DF, D2F; // f' and f'' typed for this f, if any; checked against f before use
};

// One method's figures, or why it has none.
struct TCompareRow {
    TMethod Method = TMethod::Chord;
    std::string Title;
    TSolveRequest Request;  // what it solved, as its page would hold it
    std::string Note;       // what it ran on: the derivatives, the iteration's g, λ and q
    std::string Why;        // why it has no root; empty when it ended
    int Steps = 0;
    int FValues = 0, DFValues = 0, D2FValues = 0; // g's evaluations in FValues for the iteration
    std::string Root;                   // as shown
    std::optional<double> Residual;     // |f(root)|
    std::optional<double> Bound;        // the last step's bound, with the rounding's share
    std::optional<double> Error;        // |root − ξ|
    // |x(n) − ξ| after each step that ran through, step 1 first (the tangent's
    // chosen x(0) is no step); empty without ξ. A step that lands on ξ to the
    // last bit keeps its 0 here: a chart on a logarithmic axis leaves that
    // point out, and the table's column still says 0.
    std::vector<double> Errors;
};

// Every method in the order of the pages, its texts in the language on view.
// `limit` bounds each solution's steps.
std::vector<TCompareRow> CompareMethods(const TCompareInput& input, int limit = 500);
