#!/usr/bin/env bash
# Inside a Wine session: runs the built game (see game-inside.sh).
set -uo pipefail
build=${TESSARY_BUILD_DIR:-build}
program=${TESSARY_PROGRAM:-Tessary}   # Tessary_WIN7 runs the Windows 7 build, Runegate the launcher, Shadewright the editor
window_class=Tessary
log=TessaryLog.txt
if [ "$program" = Runegate ]; then
    window_class=ZRWLauncher
    log=TessaryLauncherLog.txt
elif [ "$program" = Shadewright ]; then
    window_class=Shadewright                   # the editor logs into TessaryLog.txt, as the game
fi
cd "$build/bin"
wine64 "$program.exe" &
game=$!
if [ -n "${TESSARY_RUN_SECONDS:-}" ]; then
    sleep "$TESSARY_RUN_SECONDS"
    if command -v xwd >/dev/null && command -v convert >/dev/null; then
        xwd -root -display "$DISPLAY" | convert xwd:- ../screen.png 2>/dev/null && echo "game: screen saved to $build/screen.png"
    fi
    wine64 CloseWindow.exe "$window_class" || true
fi
rc=0
wait $game || rc=$?
echo "game: exit code $rc; log in $build/bin/$log"
exit $rc
