#!/usr/bin/env bash
# Runs the demo host from the given folder under the build's Wine; further
# arguments go to the host.
# - With DISPLAY set it shows on that display, in a Wine prefix of its own
#   (the tests' prefix belongs to their Xvfb), until the pane or the monitor
#   window is closed.
# - Headless it runs in the build's Xvfb, where nobody can close it: 5
#   seconds, then the screen goes to build/demo.png, whose path it prints.
# Either way it ends the Wine session it brought up.
set -euo pipefail
bin=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")

has_option() {
    local wanted=$1
    shift
    local arg
    for arg; do
        [ "$arg" = "$wanted" ] && return 0
    done
    return 1
}

if [ -n "${DISPLAY:-}" ]; then
    export VQ_WINE_DIR=$root/build/wine-display VQ_DISPLAY=$DISPLAY
else
    has_option --seconds "$@" || set -- --seconds 5 "$@"
    has_option --screenshot "$@" || set -- --screenshot "$root/build/demo.png" "$@"
fi
trap '"$here/wine-down.sh"' EXIT
"$here/wine-run.sh" "$bin/vqhost.exe" "$@"
