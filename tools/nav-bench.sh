#!/usr/bin/env bash
# Builds the programs and runs the path-search benchmark under Wine: ROUNDS rounds of the
# trips of VILLAGERS villagers on a SIDE x SIDE road grid, searched by the navigation
# graph (path cache warm, and cache off) and by a textbook binary-heap Dijkstra; prints
# the medians and the ratios graph / textbook.
# Usage: tools/nav-bench.sh [ROUNDS [SIDE [VILLAGERS]]]   (defaults 5, 20 and 1000)
set -euo pipefail
cd "$(dirname "$0")/.."
exec tools/buildenv.sh bash -c 'bash tools/build-inside.sh >/dev/null && bash tools/wine-session.sh bash -c "cd ${TESSARY_BUILD_DIR:-build}/bin && wine64 NavBench.exe $*"' nav-bench "$@"
