#!/usr/bin/env bash
# Inside the build environment: build, then run the game from its own folder. With
# TESSARY_RUN_SECONDS set, the game window is closed after that many seconds (after
# a picture of the screen is taken into the build folder); otherwise the game runs
# until its window is closed.
set -euo pipefail
build=${TESSARY_BUILD_DIR:-build}
bash tools/build-inside.sh
exec bash tools/wine-session.sh bash tools/game-run.sh
