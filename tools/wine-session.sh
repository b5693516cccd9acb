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
    exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wine-session.sh" "$@"
fi

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "wine-session: making the Wine prefix $WINEPREFIX" >&2
    wine64 wineboot --init >/dev/null 2>&1 || true
    wineserver -w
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
