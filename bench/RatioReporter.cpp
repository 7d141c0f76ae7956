/*
 * Prints the library's console table unchanged and, as results arrive, keeps one Run per benchmark
 * in medians_: its median aggregate, or its plain run when it has no repetitions. Finalize runs
 * after the table and prints every figure in order. It converts each kept run to seconds per
 * iteration and shows a time, the items_per_second counter, or the ratio of two benchmarks' times.
 */
#include "bench/RatioReporter.h"

#include <cmath>
#include <cstdio>
#include <unistd.h>
#include <utility>

// Colours only on a terminal, as the library's own console output does.
RatioReporter::RatioReporter(std::vector<Figure> figures)
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular),
      figures_(std::move(figures)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const std::string& name = run.run_name.function_name;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // A median aggregate always replaces what is kept, while an iteration run is kept only
        // when nothing is; with repetitions, the first repetition stands in until the median
        // arrives.
        if (median || (run.run_type == Run::RT_Iteration && !medians_.count(name)))
            medians_.insert_or_assign(name, run);
    }
}

double RatioReporter::Seconds(const Run& run) {
    // The adjusted time is in the run's time_unit: 2500 in microseconds divided by the multiplier
    // 1e6 is 0.0025 s.
    const double perIteration =
        run.run_name.time_type.empty() ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
    return perIteration / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

// A time in microseconds below a millisecond, in milliseconds from there on.
std::string RatioReporter::TimeText(double seconds) {
    char text[32];
    if (seconds < 1e-3)
        std::snprintf(text, sizeof text, "%.3f us", seconds * 1e6);
    else
        std::snprintf(text, sizeof text, "%.1f ms", seconds * 1e3);
    return text;
}

void RatioReporter::Print(const Figure& figure) const {
    const auto run = medians_.find(figure.Name);
    const auto over = medians_.find(figure.Over);
    // A figure whose benchmark never ran prints nothing, and a ratio also needs its denominator's
    // run.
    if (run == medians_.end() || (figure.Kind == Figure::Measure::Ratio && over == medians_.end()))
        return;
    const double seconds = Seconds(run->second);
    std::string value, goal;
    bool met = true;
    switch (figure.Kind) {
    case Figure::Measure::Time:
        value = TimeText(seconds);
        goal = "<= " + TimeText(figure.Limit);
        met = seconds <= figure.Limit;
        break;
    case Figure::Measure::Rate: {
        const auto& counters = run->second.counters;
        // A missing items_per_second counter prints as "0 /s".
        const auto items = counters.find("items_per_second");
        value =
            std::to_string(std::lround(items == counters.end() ? 0 : items->second.value)) + " /s";
        break;
    }
    case Figure::Measure::Ratio: {
        char text[32];
        // 0.003 s over 0.002 s prints as 1.5000, next to a goal such as "<= 1.2".
        const double ratio = seconds / Seconds(over->second);
        std::snprintf(text, sizeof text, "%.4f", ratio);
        value = text;
        std::snprintf(text, sizeof text, "<= %g", figure.Limit);
        goal = text;
        met = ratio <= figure.Limit;
        break;
    }
    }
    std::printf("  %-60s %14s", figure.Label.c_str(), value.c_str());
    if (figure.Limit > 0)
        std::printf("   goal %s: %s", goal.c_str(), met ? "met" : "MISSED");
    std::printf("\n");
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\nFigures (medians; CPU time, real time where the benchmark measures it):\n");
    for (const Figure& figure : figures_)
        Print(figure);
    std::fflush(stdout);
}

int RunBenchmarks(int argc, char** argv, std::vector<Figure> figures) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(std::move(figures));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
