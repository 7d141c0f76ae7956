#pragma once
// A whole solution of one method computed beside the windows: the method's
// steps run one after another, as the window's button would run them, on a
// private state and evaluator table, writing to a view that shows nothing,
// until the stop test or a fault ends it or the step limit is reached.

#include "solve/Method.h"

#include <optional>
#include <string>
#include <vector>

// What a solve request reads from a method's page, as typed.
struct TSolveRequest {
    TMethod Method = TMethod::Chord;
    std::string A, B; // the ends; the secant's x(0), x(1); the iteration's x(0) in A, B unused
    std::string E;    // the tolerance
    std::string F;    // f; g of x = g(x) for the iteration
    std::string DF, D2F; // the tangent's and the combined method's f' and f''
};

struct TWholeSolution {
    TSolveState State;         // as the last step left it
    int Steps = 0;             // steps performed, a faulted one included; not x(0)'s choice
    bool Ended = false;        // the stop test ended it
    std::string Root;          // the root as shown, once it ended
    std::string Fault;         // the text of the fault that ended it
    int FValues = 0, DFValues = 0, D2FValues = 0; // evaluations of f, f', f''
    // The numbers of every step, of the method solved.
    std::optional<TTangentStart> Start;
    std::vector<TChordStep> ChordSteps;
    std::vector<TTangentStep> TangentSteps;
    std::vector<TBisectionStep> BisectionSteps;
    std::vector<TIterationStep> IterationSteps;
    std::vector<TSecantStep> SecantSteps;
    std::vector<TCombinedStep> CombinedSteps;
};

// The solve request's check of [a; b]: false when f has the same sign, never
// 0, at both ends. Raises the faults of the evaluation.
bool SignsDiffer(const std::string& f, double a, double b, const TEvaluate& evaluate);

// Solves `request` with at most `limit` steps; nothing when the solve request
// would refuse [a; b] (chord, bisection, combined).
std::optional<TWholeSolution> SolveWhole(const TSolveRequest& request, int limit);
