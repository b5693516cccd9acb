#!/usr/bin/env bash
# Inside the build environment: build, then run every test program under Wine.
set -euo pipefail
build=${TESSARY_BUILD_DIR:-build}
bash tools/build-inside.sh
# A test process that hangs under Wine (seen at the start or the exit of a process that
# had passed, on a busy machine; not traced) is run once more after its time-out.
# ctest waits for the test's output pipe to close as well as for its process: Wine forks a
# program's Windows child processes with the parent's own stderr (and, unless told other
# standard handles, its stdout), so a game started by a test held that pipe until its Unix
# process had ended (seen, for a moment, after the test program itself had ended): the
# games a test starts get standard handles of their own (StartChildProcess) and a test
# program's output and errors pass relays that stop when it ends (tools/end-with-program.sh).
exec bash tools/wine-session.sh ctest --test-dir "$build" -j"${TESSARY_JOBS:-$(nproc)}" --output-on-failure --repeat after-timeout:2 "$@"
