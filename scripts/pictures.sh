#!/usr/bin/env bash
# The README's pictures of the windows the demo host opens on demand: a
# headless run with both options sheets open, `--history` and `--pictures`,
# which saves each sheet's pages, the pane's own windows, the router
# display's preferences dialog, menus and tray icons, and the history window
# ten seconds in; each picture it reports goes into docs/, compressed.
#   scripts/pictures.sh BIN_DIR
set -euo pipefail
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

output=$(env -u DISPLAY "$here/demo.sh" "$bin" --seconds 4 --screenshot "$work/screen.png" \
    --options both --history --pictures "$work")
output=${output//$'\r'/}
pictures=$(sed -n 's/^picture: //p' <<<"$output")
[ -n "$pictures" ] || { echo "the run reported no pictures" >&2; exit 1; }
while read -r picture; do
    pngtopnm "$picture" | pnmtopng >"$root/docs/$(basename "$picture")"
    echo "docs/$(basename "$picture")"
done <<<"$pictures"
