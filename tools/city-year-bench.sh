#!/usr/bin/env bash
# Builds the programs and runs the city-year benchmark under Wine: DAYS game days of a city of
# VILLAGERS villagers at FPS frames per second of game time (the calendar, the worker
# distribution, the job assignment and every villager's job step each frame); prints the CPU
# time of each game month and the median, slowest and mean CPU per game day.
# Usage: tools/city-year-bench.sh [DAYS [VILLAGERS [FPS]]]   (defaults 360, 1000 and 30)
set -euo pipefail
cd "$(dirname "$0")/.."
exec tools/buildenv.sh bash -c 'bash tools/build-inside.sh >/dev/null && bash tools/wine-session.sh bash -c "cd ${TESSARY_BUILD_DIR:-build}/bin && wine64 CityYearBench.exe $*"' city-year-bench "$@"
