#!/usr/bin/env bash
# Inside the build environment: runs a command in a Wine session of its own (the prefix
# given, its own wineserver and its own virtual screen), which no other program of the
# test run shares. A play-through drives its game window with real input; on a screen of
# its own no other test's window can take the focus or the keys, so it runs beside them.
# A prefix takes about 800 MB, nearly all of it Wine's DLLs (system32, syswow64, winsxs),
# which no test writes: a prefix shares those files with the template (hard links) and has
# copies of its own of the rest (registry, users' folders, ini files), some 27 MB. (Whole
# copies, four suites at a time and the failed ones kept, took several GB of a disk that
# ran full.) After a command that succeeded the prefix is removed (a failed run keeps it).
# TESSARY_KEEP_PREFIXES=1 keeps every prefix.
set -euo pipefail
prefix=$1
shift
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
unset DISPLAY WAYLAND_DISPLAY
# A new prefix is a copy of one made once for the build folder (wineprefix-template beside
# the prefixes): Wine's first start in an empty prefix took some 12 s of the machine for
# each play-through suite, a copy takes a fraction of a second. The first suite to need the
# template makes it; the others wait for it (flock). A prefix holds no path of its own.
# Wine brings a prefix up to date (rewriting its DLLs in place) when the prefix's
# .update-timestamp is not the time of Wine's wine.inf: a template made by another Wine is
# made again, so that no copy ever writes the shared files.
wine_inf=/usr/share/wine/wine.inf
wine_stamp=$(stat -c %Y "$wine_inf" 2>/dev/null || echo none)
template_stamp() { head -n 1 "$1/.update-timestamp" 2>/dev/null | tr -dc 0-9 || true; }
if [ ! -f "$prefix/system.reg" ]; then
    template=$(dirname "$prefix")/wineprefix-template
    # The copy is made under the lock too, so that no suite links a template that another
    # is making again.
    (
        flock 9
        if [ -f "$template/system.reg" ] && [ "$(template_stamp "$template")" != "$wine_stamp" ]; then
            echo "own-wine-session: the prefix template was made by another Wine; making it again" >&2
            rm -rf "$template"
        fi
        if [ ! -f "$template/system.reg" ]; then
            rm -rf "$template.new"
            WINEPREFIX=$template.new bash "$here/wine-session.sh" true
            WINEPREFIX=$template.new wineserver -w || true
            mv "$template.new" "$template"
        fi
        rm -rf "$prefix"
        if [ "$(template_stamp "$template")" = "$wine_stamp" ]; then
            cp -al "$template" "$prefix"
            # Every file outside the DLL folders becomes a copy of the prefix's own.
            windows=$prefix/drive_c/windows
            find "$prefix" \( -path "$windows/system32" -o -path "$windows/syswow64" \
                -o -path "$windows/winsxs" \) -prune -o -type f -exec bash -c \
                'for f; do cp -p -- "$f" "$f.own" && mv -f -- "$f.own" "$f"; done' _ {} +
        else
            cp -a "$template" "$prefix"
        fi
    ) 9>"$template.lock"
fi
export WINEPREFIX=$prefix
rc=0
bash "$here/wine-session.sh" "$@" || rc=$?
if [ "$rc" -eq 0 ] && [ "${TESSARY_KEEP_PREFIXES:-0}" != 1 ]; then
    rm -rf "$prefix"
fi
exit $rc
