#pragma once
// The figures that the goals are stated in, each printed as the median over the
// repetitions of its benchmark with the spread (min–max). A comparison of two
// pieces of work is a pair: both timed in turns within the same run, so that a
// ratio is taken run by run, never as the quotient of two separate medians.

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

// One printed figure, read from the repetitions of one benchmark: the seconds
// per call of A or B of a pair (A of a benchmark timed alone), the items per
// second of A or B, or a pair's ratio A / B. `Limit` is the goal (at most), 0
// for none.
struct Figure {
    enum class Measure { Seconds, Rate, Ratio };
    Measure Kind;
    std::string Label;
    std::string Benchmark;
    std::string Counter; // "a", "b" or "ratio"
    double Items = 1;    // per call, for a rate
    double Limit = 0;

    static Figure Seconds(std::string label, std::string benchmark, std::string counter,
                          double limit = 0) {
        return {
            Measure::Seconds, std::move(label), std::move(benchmark), std::move(counter), 1, limit};
    }
    static Figure Rate(std::string label, std::string benchmark, std::string counter,
                       double items) {
        return {
            Measure::Rate, std::move(label), std::move(benchmark), std::move(counter), items, 0};
    }
    static Figure Ratio(std::string label, std::string benchmark, double limit = 0) {
        return {Measure::Ratio, std::move(label), std::move(benchmark), "ratio", 1, limit};
    }
};

class FigureReporter : public benchmark::ConsoleReporter {
  public:
    explicit FigureReporter(std::vector<Figure> figures);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

  private:
    void Print(const Figure& figure) const;

    std::vector<Figure> figures_;
    // The value of every counter in each repetition, by benchmark and counter.
    std::map<std::string, std::map<std::string, std::vector<double>>> values_;
};

// Runs the benchmarks registered so far; returns main's result.
int RunBenchmarks(int argc, char** argv, std::vector<Figure> figures);

// The processor time of the calling thread: what an in-process piece of work
// costs, whatever else the machine runs meanwhile.
struct ThreadCpuClock {
    using duration = std::chrono::nanoseconds;
    static duration now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    }
};

// The wall clock, for work done in other processes.
struct WallClock {
    static std::chrono::steady_clock::duration now() {
        return std::chrono::steady_clock::now().time_since_epoch();
    }
};

// Times one piece of work in batches of `batch` calls; the run reports the
// seconds per call as the counter "a".
template <typename Clock, typename A> void TimeAlone(benchmark::State& state, int batch, A&& a) {
    using Duration = decltype(Clock::now());
    Duration total{};
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < batch; ++i)
            a();
        total += Clock::now() - start;
    }
    state.counters["a"] = std::chrono::duration<double>(total).count() /
                          (static_cast<double>(state.iterations()) * batch);
}

// Times A and B in turns: each iteration runs `batch` calls of one and then of
// the other, A first in one iteration and B first in the next. The run reports
// the seconds per call of each as the counters "a" and "b", and "ratio" = a / b.
template <typename Clock, typename A, typename B>
void TimePair(benchmark::State& state, int batch, A&& a, B&& b) {
    using Duration = decltype(Clock::now());
    Duration timeA{}, timeB{};
    const auto time = [batch](auto& work, Duration& total) {
        const auto start = Clock::now();
        for (int i = 0; i < batch; ++i)
            work();
        total += Clock::now() - start;
    };
    bool aFirst = true;
    for (auto _ : state) {
        if (aFirst) {
            time(a, timeA);
            time(b, timeB);
        } else {
            time(b, timeB);
            time(a, timeA);
        }
        aFirst = !aFirst;
    }
    const double calls = static_cast<double>(state.iterations()) * batch;
    const double secondsA = std::chrono::duration<double>(timeA).count();
    const double secondsB = std::chrono::duration<double>(timeB).count();
    state.counters["a"] = secondsA / calls;
    state.counters["b"] = secondsB / calls;
    state.counters["ratio"] = secondsA / secondsB;
}
