#!/usr/bin/env bash
# Inside the build environment: configure and build everything into the build folder
# (default "build", or TESSARY_BUILD_DIR).
set -euo pipefail
build=${TESSARY_BUILD_DIR:-build}
if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
        -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -- -j"${TESSARY_JOBS:-$(nproc)}"
