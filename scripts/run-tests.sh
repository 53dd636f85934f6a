#!/usr/bin/env bash
# Runs the native tests, then each fuzz target for 10 seconds, then the
# Windows tests under Wine in one Xvfb that lives for this run only. Fails
# when any of them fails.
set -uo pipefail
native=$1
win=$2
fuzz=$3
here=$(dirname "$0")

(cd "$native" && ctest --output-on-failure)
native_status=$?
"$here/run-fuzz.sh" "$fuzz" 10
fuzz_status=$?

# Without its X server no Windows test can run; wine-up.sh tells why.
"$here/wine-up.sh" && (cd "$win" && ctest --output-on-failure)
win_status=$?
"$here/wine-down.sh"

[ $native_status -eq 0 ] && [ $fuzz_status -eq 0 ] && [ $win_status -eq 0 ]
