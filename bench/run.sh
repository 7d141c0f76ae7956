#!/bin/sh
# Builds the benchmarks in the shipped build type (CMake preset "bench") and
# runs them. Every figure is the median over the repetitions with its spread
# (min - max); the repetitions of different benchmarks are interleaved at
# random. Program start is measured offscreen and, when xvfb-run is installed,
# on an X display as well. Then the instructions per CalcExpr call and the time
# from `make run` in a fresh clone to the first window. `make bench` runs it
# after installing Google Benchmark, muparser, valgrind, Xvfb and git.
#   BENCH_BUILD_DIR    the build directory (default build/bench)
#   BENCH_REPETITIONS  repetitions of each benchmark (default 10)
#   BENCH_FIRST_RUNS   fresh clones built by bench/first-run.sh (default 3; 0: none)
set -eu
cd "$(dirname "$0")/.."
build=${BENCH_BUILD_DIR:-build/bench}
repetitions=${BENCH_REPETITIONS:-10}
first_runs=${BENCH_FIRST_RUNS:-3}

cmake --preset bench -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target bench_evaluator bench_table bench_startup bench_calls bench_graph bench_theory bench_checker bench_methods

options="--benchmark_repetitions=$repetitions --benchmark_enable_random_interleaving=true"
for program in bench_evaluator bench_table; do
    echo
    echo "== $program"
    # shellcheck disable=SC2086
    "$build/bench/$program" $options
done
echo
echo "== bench_startup"
# shellcheck disable=SC2086
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$build/bench/bench_startup" $options
if command -v xvfb-run >/dev/null; then
    echo
    echo "== bench_startup on Xvfb"
    # shellcheck disable=SC2086
    env -u QT_QPA_PLATFORM xvfb-run -a "$build/bench/bench_startup" $options
fi
echo
echo "== bench_graph"
"$build/bench/bench_graph"
echo
echo "== bench_checker"
"$build/bench/bench_checker"
echo
sh bench/instructions.sh "$build"
if [ "$first_runs" -gt 0 ]; then
    echo
    sh bench/first-run.sh "$first_runs"
fi
echo
echo "== bench_theory"
"$build/bench/bench_theory"
echo
echo "== bench_methods"
"$build/bench/bench_methods"
