#!/usr/bin/env bash
# Inside the build environment: runs a command in a Wine session of its own (the prefix
# given, its own wineserver and its own virtual screen), which no other program of the
# test run shares. A play-through drives its game window with real input; on a screen of
# its own no other test's window can take the focus or the keys, so it runs beside them.
# A prefix takes about 800 MB and every play-through suite has one: after a command that
# succeeded it is removed (a failed run keeps it to be looked at), so that a whole test
# run does not fill the disk. TESSARY_KEEP_PREFIXES=1 keeps every prefix.
set -euo pipefail
prefix=$1
shift
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export WINEPREFIX=$prefix
unset DISPLAY WAYLAND_DISPLAY
rc=0
bash "$here/wine-session.sh" "$@" || rc=$?
if [ "$rc" -eq 0 ] && [ "${TESSARY_KEEP_PREFIXES:-0}" != 1 ]; then
    rm -rf "$prefix"
fi
exit $rc
