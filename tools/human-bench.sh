#!/usr/bin/env bash
# Builds the programs and runs the villager benchmark under Wine: ROUNDS rounds of saving and
# loading the "Human" block of VILLAGERS villagers against raw writes and reads of the same
# bytes, and the CPU time of one frame of the villager loop; prints the medians and the
# ratios block / raw.
# Usage: tools/human-bench.sh [ROUNDS [VILLAGERS]]   (defaults 5 and 1000)
set -euo pipefail
cd "$(dirname "$0")/.."
exec tools/buildenv.sh bash -c 'bash tools/build-inside.sh >/dev/null && bash tools/wine-session.sh bash -c "cd ${TESSARY_BUILD_DIR:-build}/bin && wine64 HumanBench.exe $*"' human-bench "$@"
