#!/usr/bin/env bash
# Builds the programs and runs the script benchmark under Wine: ROUNDS runs of a
# loop-heavy script of OUTER x 1000 inner passes; prints the statements per second and
# how much faster the same work is in C++.
# Usage: tools/script-bench.sh [ROUNDS [OUTER]]   (defaults 5 and 200)
set -euo pipefail
cd "$(dirname "$0")/.."
exec tools/buildenv.sh bash -c 'bash tools/build-inside.sh >/dev/null && bash tools/wine-session.sh bash -c "cd ${TESSARY_BUILD_DIR:-build}/bin && wine64 ScriptBench.exe $*"' script-bench "$@"
