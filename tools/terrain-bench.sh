#!/usr/bin/env bash
# Builds the programs and runs the terrain benchmark under Wine: ROUNDS builds of the
# sample map's terrain against the raw read of the same files, and QUERIES height
# queries against reading the heights from the data map's words; prints the medians and
# the ratios terrain / raw.
# Usage: tools/terrain-bench.sh [ROUNDS [QUERIES]]   (defaults 5 and 2000)
set -euo pipefail
cd "$(dirname "$0")/.."
exec tools/buildenv.sh bash -c 'bash tools/build-inside.sh >/dev/null && bash tools/wine-session.sh bash -c "cd ${TESSARY_BUILD_DIR:-build}/bin && wine64 TerrainBench.exe $*"' terrain-bench "$@"
