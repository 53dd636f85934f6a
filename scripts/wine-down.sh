#!/usr/bin/env bash
# Ends what wine-up.sh started: all Wine processes of the prefix, then Xvfb.
. "$(dirname "$0")/wine-env.sh"
[ -d "$WINEPREFIX" ] && wineserver -k >/dev/null 2>&1
if [ -f "$VQ_WINE_DIR/xvfb.pid" ]; then
    kill "$(cat "$VQ_WINE_DIR/xvfb.pid")" >/dev/null 2>&1
fi
rm -f "$VQ_WINE_DIR/desktop.pid" "$VQ_WINE_DIR/xvfb.pid" "$VQ_WINE_DIR/display"
exit 0
