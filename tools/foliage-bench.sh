#!/usr/bin/env bash
# Builds the programs and runs the foliage benchmark under Wine: ROUNDS rounds of FRAMES
# frames of the whole sample map with its foliage and without; prints the medians and the
# ratio foliage / none.
# Usage: tools/foliage-bench.sh [ROUNDS [FRAMES]]   (defaults 5 and 30)
set -euo pipefail
cd "$(dirname "$0")/.."
exec tools/buildenv.sh bash -c 'bash tools/build-inside.sh >/dev/null && bash tools/wine-session.sh bash -c "cd ${TESSARY_BUILD_DIR:-build}/bin && wine64 FoliageBench.exe $*"' foliage-bench "$@"
