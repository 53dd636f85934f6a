#!/usr/bin/env bash
# Runs a Windows program of the build under Wine in the test display
# (the CTest emulator, and the demo when headless).
set -euo pipefail
. "$(dirname "$0")/wine-env.sh"
DISPLAY=$("$(dirname "$0")/wine-up.sh")
export DISPLAY
exec wine "$@"
