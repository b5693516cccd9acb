#!/usr/bin/env bash
# Inside the build environment: runs a command with a Wine prefix of the build folder,
# sound into the null device, no debugger on a crash, and one wineserver kept for the
# whole command. Without a display an Xvfb screen is started first.
set -euo pipefail
build=${TESSARY_BUILD_DIR:-build}
export WINEPREFIX=${WINEPREFIX:-$PWD/$build/wineprefix}
export WINEARCH=win64
export ALSA_CONFIG_PATH=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/alsa-null.conf
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d${TESSARY_DLLOVERRIDES:+;$TESSARY_DLLOVERRIDES}"
export WINEDEBUG=${WINEDEBUG:--all}

if [ -z "${DISPLAY:-}" ]; then
    # The screen's number is chosen by Xvfb itself (-displayfd): it takes the first number
    # whose socket is free. The sockets live in the abstract namespace, which every sandbox
    # of the machine shares, while each sandbox has a /tmp (and lock files) of its own, so a
    # number picked from the lock files may be another run's. A cookie guards the screen;
    # the server takes every cookie of its file whatever display the entry names.
    xdir=$(mktemp -d /tmp/tessary-x.XXXXXX)
    cookie=$(mcookie)
    xauth -q -f "$xdir/server" add :0 MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null
    mkfifo "$xdir/number"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -auth "$xdir/server" 3>"$xdir/number" \
        >"$xdir/xvfb.log" 2>&1 </dev/null &
    xvfb=$!
    number=
    read -r -t 120 number <"$xdir/number" || true
    if [ -z "$number" ]; then
        echo "wine-session: Error! Xvfb gave no display number" >&2
        cat "$xdir/xvfb.log" >&2 || true
        kill $xvfb 2>/dev/null || true
        exit 1
    fi
    export DISPLAY=:$number XAUTHORITY=$xdir/client
    xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null
    rc=0
    bash "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wine-session.sh" "$@" || rc=$?
    kill $xvfb 2>/dev/null || true
    wait $xvfb 2>/dev/null || true
    rm -rf "$xdir"
    exit $rc
fi

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "wine-session: making the Wine prefix $WINEPREFIX" >&2
    wine64 wineboot --init >/dev/null 2>&1 || true
    wineserver -w
fi
# The free TrueType faces of the build root (fonts-dejavu-core) are the prefix's system
# fonts too: the editor's font generator renders them. Wine reads its Fonts folder when its
# server starts.
fonts="$WINEPREFIX/drive_c/windows/Fonts"
if [ -d /usr/share/fonts/truetype/dejavu ] && [ ! -f "$fonts/DejaVuSans.ttf" ]; then
    mkdir -p "$fonts"
    cp /usr/share/fonts/truetype/dejavu/*.ttf "$fonts/"
fi
wineserver -p
# Wine's own service processes start with the first program and live as long as the
# wineserver; start them here, with their output elsewhere, so that they never hold
# the output pipes of a test runner open.
wine64 cmd /c exit >/dev/null 2>&1 </dev/null || true
rc=0
"$@" || rc=$?
wineserver -k || true
exit $rc
