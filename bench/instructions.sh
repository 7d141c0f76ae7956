#!/bin/sh
# Prints the instructions per CalcExpr call at x = 1,5 on the default function
# texts, counted by callgrind: a run with many calls less a run without any,
# divided by the number of calls. Unlike times, the count stays the same on a
# busy machine.
#   sh bench/instructions.sh [build directory]   (default build/bench)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build/bench}
program="$build/bench/bench_calls"
calls=10000
# The goal for the chord page's default text.
goal=2500

if [ ! -x "$program" ]; then
    cmake --preset bench -B "$build" >/dev/null
    cmake --build "$build" --target bench_calls
fi

# instructions <calls> <text>: everything the program executes.
instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$program" "$1" "$2" 2>&1 >/dev/null |
        sed -n 's/.*Collected : *\([0-9]*\).*/\1/p'
}

echo "Instructions per CalcExpr call (callgrind; $calls calls less a run without calls):"
for text in "x^3-2*x^2+3*x-5" "(lg(x)+3)^(1/2)" "x*x-0,6" "0-ln(10)/x*x-2"; do
    base=$(instructions 0 "$text")
    total=$(instructions "$calls" "$text")
    per=$(((total - base) / calls))
    if [ "$text" = "x^3-2*x^2+3*x-5" ]; then
        verdict=met
        [ "$per" -le "$goal" ] || verdict=MISSED
        printf '  %-18s %6d   goal <= %d: %s\n' "$text" "$per" "$goal" "$verdict"
    else
        printf '  %-18s %6d\n' "$text" "$per"
    fi
done
