#!/usr/bin/env bash
# Runs the native tests, then the Windows tests under Wine in one Xvfb that
# lives for this run only. Fails when either set fails.
set -uo pipefail
native=$1
win=$2
here=$(dirname "$0")

(cd "$native" && ctest --output-on-failure)
native_status=$?

"$here/wine-up.sh"
(cd "$win" && ctest --output-on-failure)
win_status=$?
"$here/wine-down.sh"

[ $native_status -eq 0 ] && [ $win_status -eq 0 ]
