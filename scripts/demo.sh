#!/usr/bin/env bash
# Runs the demo host from the given folder under the build's Wine, then ends
# the Wine session it brought up. The window lives in the build's own Xvfb,
# where nobody can close it: without arguments the demo runs for 5 seconds.
set -euo pipefail
bin=$1
shift
[ $# -gt 0 ] || set -- --seconds 5
here=$(dirname "$0")
trap '"$here/wine-down.sh"' EXIT
"$here/wine-run.sh" "$bin/vqhost.exe" "$@"
