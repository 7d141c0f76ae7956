#pragma once
// Where a function of x is largest and smallest in absolute value on an
// interval, whether it keeps its sign there, and a root between two ends where
// it changes sign: sampled, then refined. The values are estimates: a feature
// narrower than the samples' spacing can be missed.

#include "evaluator/Evaluator.h"

#include <functional>
#include <optional>
#include <string>

// The value of a function at x; raises an EFault where it has none.
using TFunctionOf = std::function<double(double)>;

// `text` evaluated in `table`: a text the evaluator refuses raises ERefusedText.
TFunctionOf TextFunction(TEvaluatorTable& table, const std::string& text);

// Why a function has no value at x, in the language on view: "деление на нуль".
std::string FaultReason(const std::exception& fault);

// The sentence saying that the function `name` has no value at x, and why.
std::string NotComputedAt(const std::string& name, double x, const std::exception& fault);

struct TExtremes {
    // Where the function has no value, the sentence saying where; then nothing else holds.
    std::string Why;
    double MinAbs = 0, MinAt = 0; // the least |h| and where
    double MaxAbs = 0, MaxAt = 0; // the largest |h| and where
    // Where h is 0 or changes its sign; empty when it keeps its sign.
    std::optional<double> SignChangeAt;
    int Sign = 0; // +1 or -1 when h keeps its sign
};

// |h| on [lo; hi] (either order), `name` naming h in the sentences ("f'").
TExtremes Extremes(const TFunctionOf& h, double lo, double hi, const std::string& name);

// A root of h between `lo` and `hi`, where h changes its sign, found by
// halving down to neighbouring doubles; empty when h faults on the way.
std::optional<double> HalvedRoot(const TFunctionOf& h, double lo, double hi);

// The root of h on [lo; hi] nearest to `near`: the interval is sampled for
// changes of sign and the nearest one halved down; empty when there is none.
std::optional<double> NearestRoot(const TFunctionOf& h, double lo, double hi, double near);
