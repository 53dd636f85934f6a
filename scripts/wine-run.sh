#!/usr/bin/env bash
# Runs a Windows program of the build under Wine in the test display
# (the CTest emulator, and the demo when headless).
set -euo pipefail
. "$(dirname "$0")/wine-env.sh"
"$(dirname "$0")/wine-up.sh"
DISPLAY=$(cat "$VQ_WINE_DIR/display")
export DISPLAY
exec wine "$@"
