/*
 * Collects the counter values of every successful repetition of each benchmark in values_, while
 * the console still shows aggregates or single runs. Finalize then prints each figure in the order
 * given. It reduces the figure's counter values to median, min and max through SpreadOf and
 * formats them as a time, a rate or a ratio. A figure whose benchmark or counter never reported
 * prints nothing.
 */
#include "bench/Figures.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

// Colours only on a terminal, as the library's own console output does.
FigureReporter::FigureReporter(std::vector<Figure> figures)
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular),
      figures_(std::move(figures)) {}

// Keeps the counters of every repetition; shows the aggregates alone when there
// are repetitions, each single run otherwise.
void FigureReporter::ReportRuns(const std::vector<Run>& runs) {
    std::vector<Run> shown;
    for (const Run& run : runs) {
        // Errored runs and aggregates add nothing, so each stored vector holds one value per good
        // repetition and is never empty once created.
        if (run.run_type == Run::RT_Iteration && !run.error_occurred)
            for (const auto& [name, counter] : run.counters)
                values_[run.run_name.function_name][name].push_back(counter.value);
        // With repetitions only the aggregate rows are passed on, and a benchmark run once is
        // passed as its single run.
        if (run.run_type == Run::RT_Aggregate || run.repetitions <= 1)
            shown.push_back(run);
    }
    if (!shown.empty())
        ConsoleReporter::ReportRuns(shown);
}

namespace {

struct Spread {
    double Median, Min, Max;
};

Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // Sorted {1, 2, 3} gives 2, and {1, 2, 3, 4} gives (2 + 3) / 2 = 2.5; values is never empty
    // here, since Print only reaches it through an existing entry.
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

// A time in microseconds below a millisecond, in milliseconds from there on.
std::string TimeText(double seconds) {
    char text[32];
    // 0.0005 s prints as "500.000 us", and 0.0123 s prints as "12.3 ms".
    if (seconds < 1e-3)
        std::snprintf(text, sizeof text, "%.3f us", seconds * 1e6);
    else
        std::snprintf(text, sizeof text, "%.1f ms", seconds * 1e3);
    return text;
}

std::string RateText(double perSecond) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f /s", perSecond);
    return text;
}

std::string RatioText(double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", ratio);
    return text;
}

} // namespace

void FigureReporter::Print(const Figure& figure) const {
    const auto benchmark = values_.find(figure.Benchmark);
    if (benchmark == values_.end())
        return;
    const auto counter = benchmark->second.find(figure.Counter);
    if (counter == benchmark->second.end())
        return;
    const Spread s = SpreadOf(counter->second);
    std::string median, spread, goal;
    switch (figure.Kind) {
    case Figure::Measure::Seconds:
        median = TimeText(s.Median);
        spread = TimeText(s.Min) + " - " + TimeText(s.Max);
        goal = "<= " + TimeText(figure.Limit);
        break;
    case Figure::Measure::Rate:
        // The most items per second come from the fewest seconds.
        median = RateText(figure.Items / s.Median);
        // With Items 1000 and seconds from 0.002 to 0.004, this gives "250000 /s - 500000 /s".
        spread = RateText(figure.Items / s.Max) + " - " + RateText(figure.Items / s.Min);
        break;
    case Figure::Measure::Ratio:
        median = RatioText(s.Median);
        spread = RatioText(s.Min) + " - " + RatioText(s.Max);
        goal = "<= " + RatioText(figure.Limit);
        break;
    }
    std::printf("  %-58s %12s  (%s, %zu runs)", figure.Label.c_str(), median.c_str(),
                spread.c_str(), counter->second.size());
    // Rate figures are built with Limit 0, so they never print a goal; for the others the median
    // alone decides met or MISSED.
    if (figure.Limit > 0)
        std::printf("  goal %s: %s", goal.c_str(), s.Median <= figure.Limit ? "met" : "MISSED");
    std::printf("\n");
}

void FigureReporter::Finalize() {
    // The library's own table is finished first, so the figures follow below it.
    ConsoleReporter::Finalize();
    std::printf("\nFigures: median (min - max) over the runs; a ratio is taken within each run "
                "of a pair:\n");
    for (const Figure& figure : figures_)
        Print(figure);
    std::fflush(stdout);
}

int RunBenchmarks(int argc, char** argv, std::vector<Figure> figures) {
    benchmark::Initialize(&argc, argv);
    // Arguments the library did not consume end the program with status 1 before any benchmark
    // starts.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    FigureReporter reporter(std::move(figures));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
