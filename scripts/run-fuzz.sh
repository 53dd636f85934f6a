#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for SECONDS each (default 60), from
# its checked-in seeds in fuzz/corpus/NAME. New inputs go to a corpus of the
# build (BUILD/corpus/NAME, kept for the next run), an input that breaks a
# target to BUILD/findings/NAME. Fails when any target fails.
set -uo pipefail
build=$1
seconds=${2:-60}
seeds=$(cd "$(dirname "$0")/.." && pwd)/fuzz/corpus

status=0
for target in "$build"/fuzz/fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    name=${target##*/fuzz_}
    mkdir -p "$build/corpus/$name" "$build/findings/$name" "$build/logs"
    log=$build/logs/$name.log
    corpora=("$build/corpus/$name")
    [ -d "$seeds/$name" ] && corpora+=("$seeds/$name")
    # 64 MB is far above what any input may need: a larger allocation is a
    # size taken from the input unchecked.
    if "$target" -max_total_time="$seconds" -timeout=10 -malloc_limit_mb=64 \
        -artifact_prefix="$build/findings/$name/" "${corpora[@]}" >"$log" 2>&1; then
        echo "fuzz $name: $(grep -o 'Done [0-9]* runs' "$log" | tail -n 1 | cut -d' ' -f2) runs" \
            "in $seconds s, no finding"
    else
        echo "fuzz $name: FAILED (log $log, input in $build/findings/$name/)"
        grep -v '^#' "$log" | tail -n 30
        status=1
    fi
done
exit $status
