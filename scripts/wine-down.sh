#!/usr/bin/env bash
# Ends what wine-up.sh started: all Wine processes of the prefix, then Xvfb.
. "$(dirname "$0")/wine-env.sh"
[ -d "$WINEPREFIX" ] && wineserver -k >/dev/null 2>&1
rm -f "$VQ_WINE_DIR/desktop.pid"
if [ -f "$VQ_WINE_DIR/display" ]; then
    n=$(cut -c2- "$VQ_WINE_DIR/display")
    pkill -f "^Xvfb :$n " >/dev/null 2>&1
    rm -f "$VQ_WINE_DIR/display"
fi
exit 0
