#!/usr/bin/env bash
# Inside the build environment: build, then run the game from its own folder. With
# TESSARY_RUN_SECONDS set, the game window is closed after that many seconds (after
# a picture of the screen is taken into the build folder); otherwise the game runs
# until its window is closed.
set -euo pipefail
build=${TESSARY_BUILD_DIR:-build}
bash tools/build-inside.sh
run() {
    cd "$build/bin"
    wine64 Tessary.exe &
    game=$!
    if [ -n "${TESSARY_RUN_SECONDS:-}" ]; then
        sleep "$TESSARY_RUN_SECONDS"
        if command -v xwd >/dev/null && command -v convert >/dev/null; then
            xwd -root -display "$DISPLAY" | convert xwd:- ../screen.png 2>/dev/null && echo "game: screen saved to $build/screen.png"
        fi
        wine64 CloseWindow.exe Tessary || true
    fi
    rc=0
    wait $game || rc=$?
    echo "game: exit code $rc; log in $build/bin/TessaryLog.txt"
    return $rc
}
export -f run
export build
exec bash tools/wine-session.sh bash -c run
