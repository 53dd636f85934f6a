#!/usr/bin/env bash
# Runs the native tests, then the Windows tests under Wine in one Xvfb that
# lives for this run only. Fails when either set fails.
set -uo pipefail
native=$1
win=$2
here=$(dirname "$0")

(cd "$native" && ctest --output-on-failure)
native_status=$?

# Without its X server no Windows test can run; wine-up.sh tells why.
"$here/wine-up.sh" && (cd "$win" && ctest --output-on-failure)
win_status=$?
"$here/wine-down.sh"

[ $native_status -eq 0 ] && [ $win_status -eq 0 ]
