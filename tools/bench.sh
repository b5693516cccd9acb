#!/usr/bin/env bash
# Builds the programs and runs the start-up and front-end benchmark under Wine: the game
# (to its front end, then FRAMES front-end frames) and a bare Direct3D 11 program, in
# ROUNDS pairs, and prints each run and the medians' ratios game / bare.
# Usage: tools/bench.sh [ROUNDS [FRAMES]]   (defaults 3 and 300)
set -euo pipefail
cd "$(dirname "$0")/.."
exec tools/buildenv.sh bash -c 'bash tools/build-inside.sh >/dev/null && bash tools/wine-session.sh bash tools/bench-inside.sh "$@"' bench "$@"
