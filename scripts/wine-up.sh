#!/usr/bin/env bash
# Brings up one Xvfb, a persistent wineserver and the desktop process for the
# build's own prefix (creating the prefix once). Idempotent and safe to call
# from parallel test processes. Prints the display to use.
set -euo pipefail
. "$(dirname "$0")/wine-env.sh"
mkdir -p "$VQ_WINE_DIR"

# Helpers inherit our descriptors; a pipe reader (ctest) would wait on them.
detach() { setsid "$@" </dev/null >/dev/null 2>&1 9>&- & }

display_alive() { [ -f "$VQ_WINE_DIR/display" ] && xdpyinfo -display "$(cat "$VQ_WINE_DIR/display")" >/dev/null 2>&1; }

start_xvfb() {
    local n=90
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    detach Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp
    for _ in $(seq 100); do
        xdpyinfo -display ":$n" >/dev/null 2>&1 && break
        sleep 0.05
    done
    echo ":$n" >"$VQ_WINE_DIR/display"
}

create_prefix() {
    wineboot -i >/dev/null 2>&1
    # Debian's Wine does not find its own fonts (Tahoma, MS Sans Serif).
    ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    # Unmanaged windows: destroying a top-level window otherwise waits 2 s.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    # A crash must end the test, not open a dialog that waits forever.
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    # Mouse-leave notifications arrive after the hover time: keep tests quick.
    wine reg add 'HKCU\Control Panel\Mouse' /v MouseHoverTime /t REG_SZ /d 50 /f >/dev/null 2>&1
    touch "$WINEPREFIX/.vq-ready"
}

exec 9>"$VQ_WINE_DIR/lock"
flock 9
display_alive || start_xvfb
export DISPLAY=$(cat "$VQ_WINE_DIR/display")
desktop_pid=$(cat "$VQ_WINE_DIR/desktop.pid" 2>/dev/null || true)
if [ -z "$desktop_pid" ] || ! kill -0 "$desktop_pid" 2>/dev/null; then
    mkdir -p "$WINEPREFIX"
    # Wine's processes must not inherit the lock (descriptor 9).
    wineserver -p 9>&-
    [ -f "$WINEPREFIX/.vq-ready" ] || create_prefix 9>&-
    detach wine explorer.exe /desktop
    echo $! >"$VQ_WINE_DIR/desktop.pid"
fi
echo "$DISPLAY"
