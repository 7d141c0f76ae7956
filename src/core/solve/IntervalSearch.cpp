#include "solve/IntervalSearch.h"

#include "texts/NumberTexts.h"

#include <set>
#include <utility>

namespace {

// A walk that has not met a sign change after this many rounds gives up; the
// ends have then moved about 500 away from the start.
constexpr int MaxRounds = 1000;

enum class TRoundResult { Moved, SignChange, Stuck };

// The rules on the rounded values: the end with the worse value jumps past the other.
TRoundResult ApplyRule(double fa, double fb, double& a, double& b) {
    if (fa > 0 && fb > 0) {
        if (fa < fb) {
            b = a - 0.5;
            return TRoundResult::Moved;
        }
        if (fa > fb) {
            a = b - 0.5;
            return TRoundResult::Moved;
        }
        return TRoundResult::Stuck;
    }
    if (fa < 0 && fb < 0) {
        if (fa < fb) {
            a = b + 0.5;
            return TRoundResult::Moved;
        }
        if (fa > fb) {
            b = a + 0.5;
            return TRoundResult::Moved;
        }
        return TRoundResult::Stuck;
    }
    if ((fa > 0 && fb < 0) || (fa < 0 && fb > 0))
        return TRoundResult::SignChange;
    return TRoundResult::Stuck;
}

// One round: both ends evaluated anew, rounded and listed, then the rule applied.
TRoundResult Round(const std::string& f, double& a, double& b, std::uint8_t digits,
                   const TEvaluate& evaluate,
                   const std::function<void(const std::string&)>& line) {
    double fa = evaluate(f, a);
    double fb = evaluate(f, b);
    const std::string sa = RoundedDisplayText(a, digits);
    const std::string sb = RoundedDisplayText(b, digits);
    const std::string sfa = RoundedDisplayText(fa, digits);
    const std::string sfb = RoundedDisplayText(fb, digits);
    line("f(" + sa + ") = " + sfa);
    line("f(" + sb + ") = " + sfb);
    return ApplyRule(fa, fb, a, b);
}

} // namespace

bool WalkToSignChange(const std::string& f, double& a, double& b, std::uint8_t digits,
                      const TEvaluate& evaluate,
                      const std::function<void(const std::string&)>& line) {
    // The rounds depend only on the ends, so ends seen before mean a cycle.
    std::set<std::pair<double, double>> tried;
    for (int round = 0; round < MaxRounds; ++round) {
        tried.insert({a, b});
        switch (Round(f, a, b, digits, evaluate, line)) {
        case TRoundResult::SignChange:
            return true;
        case TRoundResult::Stuck:
            return false;
        case TRoundResult::Moved:
            if (tried.count({a, b}))
                return false;
            break;
        }
    }
    return false;
}
