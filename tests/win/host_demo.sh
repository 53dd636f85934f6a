#!/usr/bin/env bash
# The demo host end to end: a command line it refuses gets the usage and
# status 2; a short run with both options sheets open shows the loads, ends
# by itself after the pictures it was asked for, reports the sheets and
# leaves a screenshot of the whole screen in which the pane's graphs show.
#   host_demo.sh BIN_DIR PNG_FILE
set -uo pipefail
bin=$1
png=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/wine-env.sh"

failures=0
check() { # message, then the command that must succeed
    local message=$1
    shift
    if ! "$@"; then
        echo "check failed: $message"
        failures=$((failures + 1))
    fi
}

usage=$("$root/scripts/wine-run.sh" "$bin/vqhost.exe" --seconds 0 2>&1 >/dev/null)
status=$?
check "refused command line: status $status" [ $status -eq 2 ]
check "refused command line: usage shown" grep -q "^usage: vqhost" <<<"$usage"

pnm=$(mktemp)
pictures=$(mktemp -d)
trap 'rm -f "$pnm"; rm -rf "$pictures"' EXIT
# The end comes while the pictures are taken and waits for them.
rm -f "$png"
output=$("$root/scripts/wine-run.sh" "$bin/vqhost.exe" --seconds 2 --screenshot "$png" --options both \
    --pictures "$pictures")
status=$?
output=${output//$'\r'/} # the host's stdout is a Windows text stream
echo "$output"
check "exit status $status" [ $status -eq 0 ]
check "router loads shown" grep -Eq "^localhost: CPU [0-9]+%, MEM [0-9]+%" <<<"$output"
check "screenshot reported" grep -Fqx "screenshot: $png" <<<"$output"
check "all pictures reported before the end" [ "$(grep -c "^picture: " <<<"$output")" -eq 18 ]
for caption in "Vantry options" "Graph display options"; do
    check "options sheet \"$caption\" open at the end" \
        grep -Eq "^options sheet \"$caption\": [0-9]+,[0-9]+ [0-9]+x[0-9]+$" <<<"$output"
done

# The PNG decodes at the size of the X screen.
screen=$(xdpyinfo -display "$(cat "$VQ_WINE_DIR/display")" | awk '/dimensions:/ {print $2}')
pngtopnm "$png" >"$pnm"
check "screenshot decodes" [ $? -eq 0 ]
size=$(pamfile -size "$pnm" | tr ' ' x)
check "screenshot of $size, screen $screen" [ "$size" = "$screen" ]

# The pane was on screen when the picture was taken: its window, cut out,
# holds the pure green of the graphs' lines (their default colour).
read -r x y w h < <(sed -nE 's/^pane window: ([0-9]+),([0-9]+) ([0-9]+)x([0-9]+)$/\1 \2 \3 \4/p' <<<"$output")
check "pane window reported" [ -n "${h:-}" ]
if [ -n "${h:-}" ]; then
    green=$(pamcut -left "$x" -top "$y" -width "$w" -height "$h" "$pnm" | ppmhist -noheader |
        awk '$1 == 0 && $2 == 255 && $3 == 0 {print $5}')
    check "green graph pixels in the pane" [ "${green:-0}" -gt 0 ]
fi
# The router display goes into the tray and comes back from it; the pictures
# of its preferences dialog, a colour button's palette, its menus, its tray
# icons at five loads, of the pane's own windows and of every page of both
# options sheets decode and
# show more than one colour; the pages of a sheet are as large as the sheet.
# Ten seconds in, the first graph's history window writes its dump.
rm -f "$pictures"/*
dump=$pictures/history.txt
output=$("$root/scripts/wine-run.sh" "$bin/vqhost.exe" --seconds 11 --tray --pictures "$pictures" \
    --dump "$dump" --options both)
status=$?
output=${output//$'\r'/}
echo "$output"
check "tray run: exit status $status" [ $status -eq 0 ]
check "hidden to the tray" grep -Fqx "localhost: hidden to the tray" <<<"$output"
check "restored from the tray" grep -Fqx "localhost: restored from the tray" <<<"$output"
pane_pages=(autohide display-size default-display-scaling default-display-colors)
display_pages=(scaling alarm-marks colors)
for name in router-preferences colour-palette router-menu router-tray-icons router-tray-menu \
    first-run-notice pane-window-menu display-menu pane-docked display-list pane-menu \
    "${pane_pages[@]/#/options-pane-}" "${display_pages[@]/#/options-display-}"; do
    check "$name picture reported" grep -Fqx "picture: $pictures/$name.png" <<<"$output"
    colours=$(pngtopnm "$pictures/$name.png" | ppmhist -noheader | wc -l)
    check "$name picture of $colours colours" [ "$colours" -gt 1 ]
done
size=$(pngtopnm "$pictures/router-tray-icons.png" | pamfile -size | tr ' ' x)
check "tray icons picture of $size" [ "$size" = "736x160" ]
check_pages() { # caption, picture name prefix, then the sheet's pages
    local caption=$1 prefix=$2 sheet page
    shift 2
    sheet=$(sed -nE "s/^options sheet \"$caption\": [0-9]+,[0-9]+ ([0-9]+x[0-9]+)$/\1/p" <<<"$output")
    for page; do
        check "$prefix-$page as large as the sheet ($sheet)" \
            [ "$(pngtopnm "$pictures/$prefix-$page.png" | pamfile -size | tr ' ' x)" = "$sheet" ]
    done
    # Each picture with its own page, each with the sheet's OK and Cancel
    # (in the bottom rows) painted in full.
    check "\"$caption\" pages differ" [ "$(for page; do
        pngtopnm "$pictures/$prefix-$page.png" | md5sum
    done | sort -u | wc -l)" -eq $# ]
    check "\"$caption\" buttons alike on every page" [ "$(for page; do
        pngtopnm "$pictures/$prefix-$page.png" | pamcut -bottom -1 -height 36 | md5sum
    done | sort -u | wc -l)" -eq 1 ]
}
check_pages "Vantry options" options-pane "${pane_pages[@]}"
check_pages "Graph display options" options-display "${display_pages[@]}"
check "history dump reported" grep -Fqx "history dump: $dump" <<<"$output"
# CR LF line ends; the title, an empty line, the header, hyphens as long as
# the header, then rows that start with a time.
mapfile -t lines < <(tr -d '\r' <"$dump")
check "dump lines end in CR LF" [ "$(grep -c $'\r$' "$dump")" -eq "${#lines[@]}" ]
check "dump title: ${lines[0]:-}" grep -Eq '^History for <.+>$' <<<"${lines[0]:-}"
check "dump header: ${lines[2]:-}" grep -Eq '^Time {20}Value' <<<"${lines[2]:-}"
check "dump hyphens as long as the header" [ "${lines[3]:-}" = "$(tr -c '\n' - <<<"${lines[2]:-}")" ]
check "dump rows: ${#lines[@]} lines" [ "${#lines[@]}" -ge 10 ]
check "dump row: ${lines[4]:-}" grep -Eq '^[0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{2} [A-Z][a-z]{2} [0-9]{4}    ' \
    <<<"${lines[4]:-}"

[ $failures -eq 0 ]
