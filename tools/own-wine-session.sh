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
unset DISPLAY WAYLAND_DISPLAY
# A new prefix is a copy of one made once for the build folder (wineprefix-template beside
# the prefixes): Wine's first start in an empty prefix took some 12 s of the machine for
# each play-through suite, a copy takes a fraction of a second. The first suite to need the
# template makes it; the others wait for it (flock). A prefix holds no path of its own.
if [ ! -f "$prefix/system.reg" ]; then
    template=$(dirname "$prefix")/wineprefix-template
    (
        flock 9
        if [ ! -f "$template/system.reg" ]; then
            rm -rf "$template.new"
            WINEPREFIX=$template.new bash "$here/wine-session.sh" true
            WINEPREFIX=$template.new wineserver -w || true
            mv "$template.new" "$template"
        fi
    ) 9>"$template.lock"
    rm -rf "$prefix"
    cp -a "$template" "$prefix"
fi
export WINEPREFIX=$prefix
rc=0
bash "$here/wine-session.sh" "$@" || rc=$?
if [ "$rc" -eq 0 ] && [ "${TESSARY_KEEP_PREFIXES:-0}" != 1 ]; then
    rm -rf "$prefix"
fi
exit $rc
