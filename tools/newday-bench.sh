#!/usr/bin/env bash
# Builds the programs and runs the new-day benchmark under Wine: ROUNDS runs of the daily
# household step and of the buildings' weekly pass over VILLAGERS villagers in BUILDINGS
# buildings; prints each round and the medians in milliseconds of CPU.
# Usage: tools/newday-bench.sh [ROUNDS [VILLAGERS [BUILDINGS]]]   (defaults 9, 1000 and 200)
set -euo pipefail
cd "$(dirname "$0")/.."
exec tools/buildenv.sh bash -c 'bash tools/build-inside.sh >/dev/null && bash tools/wine-session.sh bash -c "cd ${TESSARY_BUILD_DIR:-build}/bin && wine64 NewDayBench.exe $*"' newday-bench "$@"
