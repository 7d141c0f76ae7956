#pragma once
// The theory of a solution on the student's own function: the conditions under
// which the method applies on [a; b], the error bound of every step with the
// numbers put in, the true error against a reference root and the estimated
// order of convergence. Everything is evaluated in a table of its own: nothing
// here touches the program's cell table, its shared values or a box. A
// quantity that cannot be computed is a sentence saying where, never a number.
//
// A method adds its conditions and its bound as one rule (Theory.cpp) and the
// reading of its step's numbers (StepNumbers.h).

#include "solve/Method.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the solution started from.
struct TTheoryInput {
    TMethod Method = TMethod::Chord;
    std::string F;       // f; g, of x = g(x), for the iteration
    std::string DF, D2F; // f' and f'' as typed (tangent, combined); empty: derived from F
    double A = 0, B = 0; // the ends the steps work on (not the iteration); the secant's x(0), x(1)
    double X0 = 0;       // x(0): the tangent's chosen start, the iteration's start
    double Eps = 0;      // the tolerance e
    int Digits = 0;      // the places of the tolerance text; values show Digits + 1
};

// One approximation as a step showed it, read from the step's numbers.
struct TApproximation {
    int N = 0;                  // the step's number; 0 for x(0)
    double X = 0;               // x(n), as shown
    std::optional<double> Step; // |x(n) − x(n−1)| as the step showed it
    double A = 0, B = 0;        // the ends the step worked on (chord, bisection)
    // How far the rounding to the shown places can have put x(n) from the
    // method's exact formula applied to the shown numbers before it.
    double Drift = 0;
    bool ZeroShown = false; // bisection: f at an end or at c was shown as 0
    bool Stopped = false;   // the stop test ended the solution with x(n)
};

// A number, or the sentence saying why there is none.
struct TEstimate {
    std::optional<double> Value;
    double At = 0;   // where an extreme is reached
    std::string Why; // in the language on view, when there is no value
};

struct TConditions {
    std::string DF, D2F;                 // the derivative texts used (g' for the iteration)
    std::optional<bool> SignChange;      // f(a)·f(b) < 0
    std::optional<bool> FirstKeepsSign;  // f' (g' for the iteration) keeps its sign
    std::optional<bool> SecondKeepsSign; // f''
    TEstimate M1Min, M1Max, M2Max;       // m1 = min|f'|, M1 = max|f'|, M2 = max|f''|
    std::optional<double> FixedEnd;      // chord: the end d with f(d)·f''(d) > 0; combined: the tangent's
    std::optional<bool> StartHolds;      // tangent: f(x0)·f''(x0) > 0
    std::optional<int> AprioriSteps;     // bisection, iteration: the a priori count
    TEstimate Q;                         // iteration: max|g'| over the span so far
    std::vector<std::string> Lines;      // what the view shows, one sentence a line
};

// The theory of one step.
struct TStepTheory {
    int N = 0;
    double X = 0;
    std::optional<double> Bound;         // the method's bound with the rounding's share
    double Textbook = 0, Share = 0;      // its two parts
    std::string BoundText;               // the formula with the numbers, or why there is none
    std::optional<double> ResidualBound; // |f(x(n))|/m1
    std::string ResidualText;
    std::optional<double> Error; // |x(n) − ξ|
    std::optional<double> Order; // p(n), once x(n+1) is known
    std::string Note;            // the bound against e and the stop test
};

// The theory of one solution, computed when first asked for and kept.
class TTheory {
  public:
    explicit TTheory(TTheoryInput input);
    ~TTheory();
    TTheory(const TTheory&) = delete;
    TTheory& operator=(const TTheory&) = delete;

    const TTheoryInput& Input() const { return input_; }

    // The steps so far: a new one, or the last taken back.
    void Add(const TApproximation& step);
    void Undo();
    int Count() const { return static_cast<int>(steps_.size()); }

    // The conditions, with what the steps so far tell (the end the chord's
    // steps keep, the steps the bisection took, the iteration's q).
    TConditions Conditions();
    // The reference root ξ: where it comes from, or why there is none.
    const TEstimate& Root();
    // How ξ was found, one sentence.
    std::string RootMethod() const;
    // The theory of every step so far.
    std::vector<TStepTheory> Steps();

    // Makes the texts anew, in the language on view, when next asked for:
    // everything is computed again the same way, so the numbers stay.
    void Reword();

  private:
    struct TCache;
    TTheoryInput input_;
    std::vector<TApproximation> steps_;
    std::unique_ptr<TCache> cache_;
};

// Half a unit of the last shown place: 0,5·10^−(digits + 1).
double HalfUnit(int digits);

// A bound as shown: rounded up to three significant digits, decimal comma.
std::string BoundNumberText(double value);
// A value as shown: five significant digits, decimal comma.
std::string ValueText(double value);
