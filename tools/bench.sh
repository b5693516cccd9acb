#!/usr/bin/env bash
# Builds the programs and runs the start-up, front-end and in-game benchmark under Wine:
# the game (FRAMES front-end frames; FRAMES frames of a new game on the sample map) and a
# bare Direct3D 11 program drawn into the game's window size, back buffer and frame cap,
# capped and uncapped, in ROUNDS rounds, and prints each run and the medians' ratios.
# Usage: tools/bench.sh [ROUNDS [FRAMES]]   (defaults 3 and 300)
set -euo pipefail
cd "$(dirname "$0")/.."
exec tools/buildenv.sh bash -c 'bash tools/build-inside.sh >/dev/null && bash tools/wine-session.sh bash tools/bench-inside.sh "$@"' bench "$@"
