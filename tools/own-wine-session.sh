#!/usr/bin/env bash
# Inside the build environment: runs a command in a Wine session of its own (the prefix
# given, its own wineserver and its own virtual screen), which no other program of the
# test run shares. A play-through drives its game window with real input; on a screen of
# its own no other test's window can take the focus or the keys, so it runs beside them.
set -euo pipefail
prefix=$1
shift
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export WINEPREFIX=$prefix
unset DISPLAY WAYLAND_DISPLAY
exec bash "$here/wine-session.sh" "$@"
