#!/usr/bin/env bash
# Runs the demo host from the given folder under the build's Wine, then ends
# the Wine session it brought up.
set -euo pipefail
bin=$1
shift
here=$(dirname "$0")
trap '"$here/wine-down.sh"' EXIT
"$here/wine-run.sh" "$bin/vqhost.exe" "$@"
