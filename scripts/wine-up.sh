#!/usr/bin/env bash
# Brings up one Xvfb, a persistent wineserver and the desktop process for the
# build's own prefix (creating the prefix once), and keeps the prefix's
# settings current. Idempotent and safe to call from parallel test processes;
# the display to use is left in $VQ_WINE_DIR/display. With VQ_DISPLAY set,
# that X display is used instead of an Xvfb of our own. When the X server
# does not come up it says so on stderr and fails.
set -euo pipefail
. "$(dirname "$0")/wine-env.sh"
mkdir -p "$VQ_WINE_DIR"

# Serialise bring-up. flock -o holds the lock itself, so that no Wine process
# started below inherits it and keeps it after we are done. The locked part
# cannot write to our stderr (see below): it leaves its reason for failing
# in a file of this call, which we pass on.
if [ "${1:-}" != --locked ]; then
    failure=$VQ_WINE_DIR/failure.$$
    status=0
    flock -o "$VQ_WINE_DIR/lock" "$0" --locked "$failure" || status=$?
    if [ $status -ne 0 ]; then
        cat "$failure" >&2 2>/dev/null || echo "wine-up.sh: failed with status $status" >&2
    fi
    rm -f "$failure"
    exit $status
fi
failure=$2

# Wine's helper processes inherit our descriptors; a pipe reader (ctest, a
# command substitution) would wait on them forever.
exec </dev/null >/dev/null 2>&1

fail() {
    echo "wine-up.sh: $*" >"$failure"
    exit 1
}

display_alive() {
    [ -f "$VQ_WINE_DIR/display" ] && xdpyinfo -display "$(cat "$VQ_WINE_DIR/display")"
}

desktop_alive() {
    [ -f "$VQ_WINE_DIR/desktop.pid" ] && kill -0 "$(cat "$VQ_WINE_DIR/desktop.pid")"
}

start_xvfb() {
    rm -f "$VQ_WINE_DIR/display"
    command -v Xvfb || fail "no Xvfb on the PATH (Debian package xvfb)"
    local n=90
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    local log=$VQ_WINE_DIR/xvfb.log
    setsid Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp 2>"$log" &
    local pid=$!
    echo $pid >"$VQ_WINE_DIR/xvfb.pid"
    for _ in $(seq 100); do
        if xdpyinfo -display ":$n"; then
            echo ":$n" >"$VQ_WINE_DIR/display"
            return
        fi
        kill -0 $pid || break # it gave up
        sleep 0.05
    done
    rm -f "$VQ_WINE_DIR/xvfb.pid"
    if kill $pid; then
        fail "the X server Xvfb :$n did not answer within 5 seconds"
    fi
    # Its last words, without its "(EE)" marks.
    fail "the X server Xvfb :$n did not start:" \
        "$(sed -e 's/(EE) *//g' "$log" | grep . | tail -n 2 | paste -sd ' ')"
}

# The prefix's settings as a registry file. Drop one by setting it back to
# Wine's default here: a prefix keeps what it was once given.
settings() {
    # Unmanaged windows: without a window manager, destroying a top-level
    # window otherwise waits 2 s. A user's display has one.
    local managed=N
    [ -z "${VQ_DISPLAY:-}" ] || managed=Y
    # A crash must end the test, not open a dialog that waits forever.
    # Mouse-leave notifications arrive after the hover time: keep tests quick.
    cat <<EOF
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]
"Managed"="$managed"

[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\\Control Panel\\Mouse]
"MouseHoverTime"="50"
EOF
}

# Applies the settings and Wine's fonts when they differ from what the prefix
# was last given (a stamp holds their hash): the first Wine calls of a session
# cost most of a second, a comparison nothing.
keep_settings_current() {
    local stamp=$WINEPREFIX/.vq-settings hash
    hash=$({
        settings
        ls /usr/share/wine/fonts || true
    } | sha256sum)
    [ "$(cat "$stamp" 2>/dev/null)" != "$hash" ] || return 0
    # Debian's Wine does not find its own fonts (Tahoma, MS Sans Serif).
    ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" ||
        fail "Wine's fonts are missing (Debian package fonts-wine)"
    settings >"$VQ_WINE_DIR/settings.reg"
    wine reg import "$VQ_WINE_DIR/settings.reg" || fail "the settings did not go into $WINEPREFIX"
    echo "$hash" >"$stamp"
}

start_session() {
    mkdir -p "$WINEPREFIX"
    wineserver -p || true # one may be running already: fine
    if [ ! -f "$WINEPREFIX/.vq-ready" ]; then
        wineboot -i || fail "the Wine prefix $WINEPREFIX was not created"
        touch "$WINEPREFIX/.vq-ready"
    fi
    keep_settings_current
    # Starts the prefix's services now, owned by no pipe of a caller.
    wineboot
    setsid wine explorer.exe /desktop &
    echo $! >"$VQ_WINE_DIR/desktop.pid"
}

if [ -n "${VQ_DISPLAY:-}" ]; then
    xdpyinfo -display "$VQ_DISPLAY" || fail "cannot open the display $VQ_DISPLAY"
    echo "$VQ_DISPLAY" >"$VQ_WINE_DIR/display"
else
    display_alive || start_xvfb
fi
DISPLAY=$(cat "$VQ_WINE_DIR/display")
export DISPLAY
desktop_alive || start_session
# A change made while the session runs reaches the programs started next.
keep_settings_current
