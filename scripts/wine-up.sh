#!/usr/bin/env bash
# Brings up one Xvfb, a persistent wineserver and the desktop process for the
# build's own prefix (creating the prefix once). Idempotent and safe to call
# from parallel test processes; the display to use is left in
# $VQ_WINE_DIR/display. With VQ_DISPLAY set, that X display is used instead
# of an Xvfb of our own.
set -euo pipefail
. "$(dirname "$0")/wine-env.sh"
mkdir -p "$VQ_WINE_DIR"

# Serialise bring-up. flock -o holds the lock itself, so that no Wine process
# started below inherits it and keeps it after we are done.
if [ "${1:-}" != --locked ]; then
    exec flock -o "$VQ_WINE_DIR/lock" "$0" --locked
fi

# Wine's helper processes inherit our descriptors; a pipe reader (ctest, a
# command substitution) would wait on them forever.
exec </dev/null >/dev/null 2>&1

display_alive() {
    [ -f "$VQ_WINE_DIR/display" ] && xdpyinfo -display "$(cat "$VQ_WINE_DIR/display")"
}

desktop_alive() {
    [ -f "$VQ_WINE_DIR/desktop.pid" ] && kill -0 "$(cat "$VQ_WINE_DIR/desktop.pid")"
}

start_xvfb() {
    local n=90
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    setsid Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp &
    echo $! >"$VQ_WINE_DIR/xvfb.pid"
    for _ in $(seq 100); do
        xdpyinfo -display ":$n" && break
        sleep 0.05
    done
    echo ":$n" >"$VQ_WINE_DIR/display"
}

create_prefix() {
    wineboot -i
    # Debian's Wine does not find its own fonts (Tahoma, MS Sans Serif).
    ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    # Unmanaged windows: without a window manager, destroying a top-level
    # window otherwise waits 2 s. A user's display has one.
    [ -n "${VQ_DISPLAY:-}" ] ||
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f
    # A crash must end the test, not open a dialog that waits forever.
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
    # Mouse-leave notifications arrive after the hover time: keep tests quick.
    wine reg add 'HKCU\Control Panel\Mouse' /v MouseHoverTime /t REG_SZ /d 50 /f
    touch "$WINEPREFIX/.vq-ready"
}

if [ -n "${VQ_DISPLAY:-}" ]; then
    echo "$VQ_DISPLAY" >"$VQ_WINE_DIR/display"
else
    display_alive || start_xvfb
fi
export DISPLAY=$(cat "$VQ_WINE_DIR/display")
if ! desktop_alive; then
    mkdir -p "$WINEPREFIX"
    wineserver -p || true # one may be running already: fine
    [ -f "$WINEPREFIX/.vq-ready" ] || create_prefix
    # Starts the prefix's services now, owned by no pipe of a caller.
    wineboot
    setsid wine explorer.exe /desktop &
    echo $! >"$VQ_WINE_DIR/desktop.pid"
fi
