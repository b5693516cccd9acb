#!/usr/bin/env bash
# Builds tools/wine-heap-race/WineHeapRace.cpp (no code of the engine) and runs it in a
# Wine session of its own prefix, several times: a run that ends "damaged" is Wine's heap
# race (see the program's note). From the worktree:
#   tools/buildenv.sh bash tools/wine-heap-race.sh [runs] [threads] [seconds] [sizes] [WINEDEBUG]
set -euo pipefail
runs=${1:-5}
threads=${2:-8}
seconds=${3:-60}
sizes=${4:-0}
debug=${5:--all,err+heap}
out=$PWD/build/wine-heap-race
mkdir -p "$out"
x86_64-w64-mingw32-g++-posix -O2 -std=c++17 -static tools/wine-heap-race/WineHeapRace.cpp -o "$out/WineHeapRace.exe"
export WINEPREFIX=$out/prefix
for ((i = 1; i <= runs; i++)); do
    WINEDEBUG=$debug bash tools/wine-session.sh wine64 "$out/WineHeapRace.exe" "$threads" "$seconds" "$sizes" 2>&1 |
        grep -v ":fixme:" || true
done
