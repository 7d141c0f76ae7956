// The check of a solution written by hand: a thousand lines of each of the six
// methods judged, each line by the method's step from the line before. Plain timing:
// the median of several runs in milliseconds.

#include "marking/Judges.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A thousand lines that never end the solution, so that every one is judged.
std::string Lines(const std::function<std::string(int)>& line) {
    std::string text;
    for (int n = 1; n <= 1000; ++n)
        text += line(n) + "\n";
    return text;
}

double MedianMs(const std::function<std::unique_ptr<TJudge>()>& make, const std::string& text) {
    std::vector<double> times;
    for (int run = 0; run < 9; ++run) {
        const std::unique_ptr<TJudge> judge = make();
        const auto start = std::chrono::steady_clock::now();
        const TCheckResult result = CheckSolution(*judge, text);
        const auto end = std::chrono::steady_clock::now();
        if (result.Lines.size() != 1000)
            std::fprintf(stderr, "only %zu lines judged\n", result.Lines.size());
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main() {
    const std::string ones = Lines([](int n) { return std::to_string(n); });
    std::printf(
        "iteration, 1000 lines: %.2f ms\n",
        MedianMs([] { return IterationJudge(MakeProblem("x+1", "", "", "0", "", "0,001")); },
                 ones));
    std::printf(
        "tangent, 1000 lines:   %.2f ms\n",
        MedianMs([] { return TangentJudge(MakeProblem("x-1", "1", "0", "1", "2", "0,001")); },
                 ones));
    std::printf(
        "chord, 1000 lines:     %.2f ms\n",
        MedianMs(
            [] { return ChordJudge(MakeProblem("x^3-2*x^2+3*x-5", "", "", "1,5", "2", "0,001")); },
            ones));
    std::printf(
        "bisection, 1000 lines: %.2f ms\n",
        MedianMs([] { return BisectionJudge(MakeProblem("x*x-0,6", "", "", "0", "1", "0,001")); },
                 Lines([](int) { return std::string("0 1 0,5"); })));
    std::printf(
        "secant, 1000 lines:    %.2f ms\n",
        MedianMs(
            [] { return SecantJudge(MakeProblem("x^3-2*x^2+3*x-5", "", "", "1,5", "2", "0,001")); },
            ones));
    std::printf("combined, 1000 lines:  %.2f ms\n",
                MedianMs(
                    [] {
                        return CombinedJudge(MakeProblem("x^3-2*x^2+3*x-5", "3*x^2-4*x+3", "6*x-4",
                                                         "1,5", "2", "0,001"));
                    },
                    Lines([](int n) { return std::to_string(n) + " " + std::to_string(n + 1); })));
    return 0;
}
