#pragma once
// The walk to an interval on whose ends f changes sign: both ends evaluated,
// rounded and listed, and the end with the worse value jumping 0,5 past the
// other, until the signs differ.

#include "solve/StepEngine.h"

#include <functional>
#include <string>

// Walks from [a; b] for the function text `f`, rounding to `digits` places and
// handing each evaluated end's line "f(a) = value" to `line`; true when a sign
// change was found (a and b then hold it), false when the walk stopped without
// one (no move, a pair of ends tried before, or the round limit). Raises the
// faults of the evaluation.
bool WalkToSignChange(const std::string& f, double& a, double& b, std::uint8_t digits,
                      const TEvaluate& evaluate,
                      const std::function<void(const std::string&)>& line);
