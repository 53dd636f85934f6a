#!/usr/bin/env bash
# The README's pictures of the two options sheets: a headless demo run with
# both sheets open, each cut out of the screenshot at the rectangle the host
# prints for it.
#   scripts/sheet-pictures.sh BIN_DIR  (writes docs/options-pane.png and
#                                       docs/options-display.png)
set -euo pipefail
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

output=$(env -u DISPLAY "$here/demo.sh" "$bin" --seconds 4 --screenshot "$work/screen.png" \
    --options both)
output=${output//$'\r'/}
pngtopnm "$work/screen.png" >"$work/screen.pnm"
cut_sheet() { # caption, picture
    local x y w h
    read -r x y w h < <(sed -nE "s/^options sheet \"$1\": ([0-9]+),([0-9]+) ([0-9]+)x([0-9]+)$/\1 \2 \3 \4/p" \
        <<<"$output")
    [ -n "${h:-}" ] || { echo "no sheet \"$1\" in the run's output" >&2; exit 1; }
    pamcut -left "$x" -top "$y" -width "$w" -height "$h" "$work/screen.pnm" | pnmtopng >"$2"
    echo "$2"
}
cut_sheet "Vantry options" "$root/docs/options-pane.png"
cut_sheet "Graph display options" "$root/docs/options-display.png"
