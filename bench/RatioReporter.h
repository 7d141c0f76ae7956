#pragma once
// A console reporter that keeps the median time of every benchmark and, once
// all of them have run, prints the figures that the goals are stated in.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// One printed figure: the median time per iteration of a benchmark, the items
// it processed per second, or the ratio of two medians; times and ratios are
// checked against a limit when there is one.
struct Figure {
    enum class Measure { Time, Rate, Ratio };
    Measure Kind;
    std::string Label;
    std::string Name; // the benchmark
    std::string Over; // the benchmark of the denominator of a ratio
    double Limit = 0; // seconds or ratio at most; 0: none

    static Figure Time(std::string label, std::string name, double limit = 0) {
        return {Measure::Time, std::move(label), std::move(name), {}, limit};
    }
    static Figure Rate(std::string label, std::string name) {
        return {Measure::Rate, std::move(label), std::move(name), {}, 0};
    }
    static Figure Ratio(std::string label, std::string name, std::string over, double limit = 0) {
        return {Measure::Ratio, std::move(label), std::move(name), std::move(over), limit};
    }
};

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    explicit RatioReporter(std::vector<Figure> figures);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

  private:
    // Seconds per iteration, real time for benchmarks that measure real time.
    static double Seconds(const Run& run);
    static std::string TimeText(double seconds);
    void Print(const Figure& figure) const;

    std::vector<Figure> figures_;
    // The median run of each benchmark (its single run without repetitions).
    std::map<std::string, Run> medians_;
};

// Runs the benchmarks registered so far with the reporter; returns main's result.
int RunBenchmarks(int argc, char** argv, std::vector<Figure> figures);
