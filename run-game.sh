#!/usr/bin/env bash
# Builds the game and runs it under Wine, on an Xvfb screen when there is no display
# (sets up the build environment first). TESSARY_RUN_SECONDS=N closes it after N seconds.
set -euo pipefail
cd "$(dirname "$0")"
exec tools/buildenv.sh bash tools/game-inside.sh "$@"
