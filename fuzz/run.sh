#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang, replays every committed seed of each
# target, then runs each for a bounded time from its seeds.  CI runs it
# briefly (.ci/run); longer runs are by hand.
#
# Usage: fuzz/run.sh [seconds per target, default 60] [target ...]
# New inputs the fuzzer finds go to build/fuzz/corpus/<target>, a crashing
# input to build/fuzz/crashes/; the committed seeds are only read.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$here/.." && pwd)/build/fuzz
seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(text_conversion label_bridge parseopts legend_text array_checks reentry)
fi

# clang with libFuzzer's run-time (Debian 12: clang 14 and libclang-rt-14-dev).
links_a_fuzzer() {
    command -v clang++ >/dev/null &&
        echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }' |
        clang++ -x c++ -fsanitize=fuzzer,address - -o /dev/null 2>/dev/null
}
missing=()
links_a_fuzzer || missing+=(clang libclang-rt-14-dev)
command -v gfortran >/dev/null || missing+=(gfortran)
command -v cmake >/dev/null || missing+=(cmake)
command -v ninja >/dev/null || missing+=(ninja-build)
# The reentry target draws with the stand-in's cairo renderer.
pkg-config --exists cairo 2>/dev/null || missing+=(pkg-config libcairo2-dev)
if [ ${#missing[@]} -gt 0 ]; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_Fortran_COMPILER=gfortran
cmake --build "$build"

# What a target wrote, and the end of it when it failed.
fail() {
    tail -n 40 "$2"
    echo "== $1 failed; the input is in $build/crashes/"
    exit 1
}

# Fontconfig's lookups, which the reentry target's drawing makes, live as
# long as the process.
export LSAN_OPTIONS=suppressions=$here/../core/leaks.supp
mkdir -p "$build/crashes"
for target in "${targets[@]}"; do
    log=$build/$target.log
    "$build/$target" -runs=0 -artifact_prefix="$build/crashes/$target-" "$here/seeds/$target" \
        2>"$log" || fail "$target" "$log"
    echo "== $target: $(find "$here/seeds/$target" -type f | wc -l) seeds replayed"
done
for target in "${targets[@]}"; do
    corpus=$build/corpus/$target
    log=$build/$target.log
    mkdir -p "$corpus"
    echo "== $target: $seconds s"
    "$build/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/crashes/$target-" "$corpus" "$here/seeds/$target" \
        2>"$log" || fail "$target" "$log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "== $target: $runs runs, nothing broken"
done
