#!/usr/bin/env bash
# Inside the build environment: build, then run every test program under Wine.
set -euo pipefail
build=${TESSARY_BUILD_DIR:-build}
bash tools/build-inside.sh
exec bash tools/wine-session.sh ctest --test-dir "$build" -j"${TESSARY_JOBS:-$(nproc)}" --output-on-failure "$@"
