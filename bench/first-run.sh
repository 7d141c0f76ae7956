#!/bin/sh
# Times what a new user waits for: from `make run` in a fresh clone to the
# program's first painted window, with the packages present, offscreen. Each
# run clones the committed HEAD into a new temporary directory; a compiler
# cache, when installed, is switched off, so every run compiles everything.
# The first-paint plugin (bench/FirstPaint.cpp) ends the program right after
# that paint. Prints each run and the median with its spread.
#   sh bench/first-run.sh [runs]   (default 3)
#   BENCH_BUILD_DIR    where the plugin is built (default build/bench)
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
build=${BENCH_BUILD_DIR:-build/bench}
runs=${1:-3}

cmake --preset bench -B "$build" >/dev/null
cmake --build "$build" --target approx_first_paint >/dev/null
plugins=$(cd "$build/bench/plugins" && pwd)

echo "From make run in a fresh clone to the first painted window ($(nproc) cores, offscreen):"
times=""
i=0
while [ "$i" -lt "$runs" ]; do
    i=$((i + 1))
    dir=$(mktemp -d)
    git clone -q "$root" "$dir/clone"
    start=$(date +%s.%N)
    if ! (cd "$dir/clone" && CCACHE_DISABLE=1 QT_QPA_PLATFORM=offscreen \
        QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=approxfirstpaint \
        timeout 900 make run >"$dir/log" 2>&1) || ! grep -q "^first paint" "$dir/log"; then
        tail -n 20 "$dir/log"
        echo "run $i: the program did not reach its first paint" >&2
        rm -rf "$dir"
        exit 1
    fi
    end=$(date +%s.%N)
    rm -rf "$dir"
    seconds=$(echo "$start $end" | awk '{ printf "%.1f", $2 - $1 }')
    echo "  run $i: $seconds s"
    times="$times $seconds"
done
echo "$times" | tr ' ' '\n' | sed '/^$/d' | sort -n | awk -v goal=30 '
    { t[NR] = $1 }
    END {
        median = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
        printf "  median %.1f s (%.1f - %.1f s, %d runs)  goal <= %d s: %s\n",
            median, t[1], t[NR], NR, goal, median <= goal ? "met" : "MISSED"
    }'
