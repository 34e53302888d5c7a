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

# What the targets need, from the project's one package list: what the demo
# builds with (GNU Fortran, cairo, which the reentry target draws with) and
# CI's own tools (clang with libFuzzer's run-time).
"$here/../run" packages demo ci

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
