#!/bin/sh
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each, one after another, for the given
# number of seconds (default 60). The committed seed corpus is only read: each
# run works in build/fuzz/corpus, which keeps what earlier runs found.
set -eu

SECONDS_PER_TARGET=${1:-60}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD="$ROOT/build/fuzz"
TARGETS="fuzz_calcexpr fuzz_convertnumber fuzz_numbertexts fuzz_solve"

CC=clang-14 CXX=clang++-14 cmake -S "$ROOT" -B "$BUILD" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAPPROX_FUZZ=ON -DAPPROX_GUI=OFF >/dev/null
# shellcheck disable=SC2086
cmake --build "$BUILD" --target $TARGETS

dictionary() {
    case $1 in
    fuzz_calcexpr | fuzz_solve) echo "-dict=$ROOT/fuzz/calcexpr.dict" ;;
    fuzz_convertnumber) echo "-dict=$ROOT/fuzz/number.dict" ;;
    esac
}

mkdir -p "$BUILD/logs" "$BUILD/artifacts"
passed=0
for target in $TARGETS; do
    corpus="$BUILD/corpus/$target"
    mkdir -p "$corpus"
    cp "$ROOT/fuzz/corpus/$target/"* "$corpus/"
    log="$BUILD/logs/$target.log"
    echo "fuzzing $target for ${SECONDS_PER_TARGET} s (log: $log)"
    # shellcheck disable=SC2046
    if ! "$BUILD/fuzz/$target" $(dictionary "$target") -max_total_time="$SECONDS_PER_TARGET" \
        -timeout=10 -max_len=256 -print_final_stats=1 \
        -artifact_prefix="$BUILD/artifacts/$target-" "$corpus" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "$target found a fault; the input is in $BUILD/artifacts" >&2
        echo "fuzz: $passed passed, 1 failed"
        exit 1
    fi
    grep -E '^stat::number_of_executed_units|^Done' "$log" || true
    passed=$((passed + 1))
done
echo "fuzz: $passed passed, 0 failed"
