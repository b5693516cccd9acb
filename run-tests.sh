#!/usr/bin/env bash
# Builds everything and runs all tests under Wine (sets up the build environment first).
set -euo pipefail
cd "$(dirname "$0")"
exec tools/buildenv.sh bash tools/test-inside.sh "$@"
