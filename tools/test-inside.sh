#!/usr/bin/env bash
# Inside the build environment: build, then run every test program under Wine.
set -euo pipefail
build=${TESSARY_BUILD_DIR:-build}
bash tools/build-inside.sh
# A test process that hangs under Wine (seen at the start or the exit of a process that
# had passed, on a busy machine; not traced) is run once more after its time-out.
exec bash tools/wine-session.sh ctest --test-dir "$build" -j"${TESSARY_JOBS:-$(nproc)}" --output-on-failure --repeat after-timeout:2 "$@"
