#!/usr/bin/env bash
# Builds the programs and runs the particle benchmark under Wine: ROUNDS rounds of FRAMES
# frames of an emitter with about 10,000 live particles and of the same emitter without;
# prints the CPU milliseconds per frame of the particle update.
# Usage: tools/particle-bench.sh [ROUNDS [FRAMES]]   (defaults 5 and 300)
set -euo pipefail
cd "$(dirname "$0")/.."
exec tools/buildenv.sh bash -c 'bash tools/build-inside.sh >/dev/null && bash tools/wine-session.sh bash -c "cd ${TESSARY_BUILD_DIR:-build}/bin && wine64 ParticleBench.exe $*"' particle-bench "$@"
