#!/bin/sh
# Builds the benchmarks in Release (CMake preset "bench") and runs them, each
# benchmark repeated with the repetitions interleaved at random and reported as
# mean, median, deviation; the figures the goals are stated in are medians.
# Then prints the instructions per CalcExpr call. `make bench` runs it after
# installing Google Benchmark, muparser and valgrind.
#   BENCH_BUILD_DIR    the build directory (default build/bench)
#   BENCH_REPETITIONS  repetitions of each benchmark (default 10)
set -eu
cd "$(dirname "$0")/.."
build=${BENCH_BUILD_DIR:-build/bench}
repetitions=${BENCH_REPETITIONS:-10}

cmake --preset bench -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target bench_evaluator bench_table bench_startup bench_calls bench_graph

for program in bench_evaluator bench_table bench_startup; do
    echo
    echo "== $program"
    "$build/bench/$program" --benchmark_repetitions="$repetitions" \
        --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
done
echo
echo "== bench_graph"
"$build/bench/bench_graph"
echo
sh bench/instructions.sh "$build"
