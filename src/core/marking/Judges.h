#pragma once
// The judges of the methods: each replays its method's step (solve/) from the
// student's own lines. A new method adds a file with its judge and a maker here.

#include "marking/SolutionCheck.h"

#include <cstdint>
#include <memory>
#include <string>

// The problem as the method window's solution began with it.
struct TProblem {
    std::string F;   // f(x); g(x) for the simple iteration
    std::string DF;  // f'(x), the tangent and the combined method
    std::string D2F; // f''(x), the tangent and the combined method
    double A = 0;    // the end a; x(0) for the simple iteration and the secants
    double B = 0;    // the end b; x(1) for the secants
    double Eps = 0;  // the tolerance e
    std::uint8_t Digits = 0;
};

// The problem from the texts as typed: a, b (empty for the iteration) and e are
// converted as the solve request converts them. Raises EConvertError.
TProblem MakeProblem(const std::string& f, const std::string& df, const std::string& d2f,
                     const std::string& a, const std::string& b, const std::string& e);

// x(1), x(2) … a line.
std::unique_ptr<TJudge> ChordJudge(const TProblem& problem);
// x(0), x(1) … a line: the choice of x(0) is judged too.
std::unique_ptr<TJudge> TangentJudge(const TProblem& problem);
// a, b, c a line.
std::unique_ptr<TJudge> BisectionJudge(const TProblem& problem);
// x(1), x(2) … a line, from the problem's x(0).
std::unique_ptr<TJudge> IterationJudge(const TProblem& problem);
// x(2), x(3) … a line, from the problem's x(0) and x(1).
std::unique_ptr<TJudge> SecantJudge(const TProblem& problem);
// a, b a line: the ends after each step.
std::unique_ptr<TJudge> CombinedJudge(const TProblem& problem);
