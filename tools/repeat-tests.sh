#!/usr/bin/env bash
# Inside a Wine session (tools/wine-session.sh): runs ctest tests over and over, several
# copies at once, to find the runs that fail only now and then (a process that passes its
# tests and then dies at its exit shows only under load). Each copy runs in a working
# folder of its own under the output folder, with the data tree linked in; each run's
# output is kept. At the end one line per test counts its runs, the runs that never
# started their tests, the runs whose tests failed, and the runs whose tests all passed
# but whose process still ended badly.
# Usage: tools/repeat-tests.sh OUTDIR ROUNDS COPIES TEST...
set -uo pipefail
build=${TESSARY_BUILD_DIR:-build}
out=$1 rounds=$2 copies=$3
shift 3
mkdir -p "$out"
out=$(cd "$out" && pwd)
bin=$(cd "$build/bin" && pwd)
# The command and environment of each test as ctest registered them (the test files of
# the build folder name each test once, with its properties on the next line).
testfiles=$(find "$build" -name CTestTestfile.cmake)
command_of() {
    perl -ne 'if (/^add_test\(\[=\[\Q'"$1"'\E\]=\] (.*)\)$/) { my $c = $1; print "$1\n" while $c =~ /"([^"]*)"/g; }' $testfiles
}
env_of() {
    perl -ne 'if (/^set_tests_properties\(\[=\[\Q'"$1"'\E\]=\] PROPERTIES .*ENVIRONMENT "([^"]*)"/) { print "$_\n" for split /;/, $1; }' $testfiles
}
run_one() {
    local test=$1 round=$2 copy=$3
    local dir="$out/$test/copy$copy"
    mkdir -p "$dir"
    [ -e "$dir/Data" ] || ln -s "$bin/Data" "$dir/Data"
    [ -e "$dir/MorvaData" ] || ln -s "$bin/MorvaData" "$dir/MorvaData"
    mapfile -t cmd < <(command_of "$test")
    mapfile -t envs < <(env_of "$test")
    local log="$out/$test/run$round-$copy.log"
    (cd "$dir" && env "${envs[@]}" timeout 600 "${cmd[@]}") >"$log" 2>&1
    echo $? >"$log.rc"
}
for round in $(seq "$rounds"); do
    for test in "$@"; do
        mkdir -p "$out/$test"
        for copy in $(seq "$copies"); do
            run_one "$test" "$round" "$copy" &
        done
    done
    wait
done
for test in "$@"; do
    runs=0 failed=0 died=0 unstarted=0
    for rc in "$out/$test"/run*.log.rc; do
        runs=$((runs + 1))
        code=$(cat "$rc")
        log=${rc%.rc}
        if [ "$code" != 0 ]; then
            if ! grep -q '^\[==========\] Running' "$log"; then
                unstarted=$((unstarted + 1))
            elif grep -q '^\[  PASSED  \]' "$log" && ! grep -q '^\[  FAILED  \]' "$log"; then
                died=$((died + 1))
            else
                failed=$((failed + 1))
            fi
        fi
    done
    echo "$test: $runs runs, $unstarted did not start, $failed with failed tests, $died passed and then ended badly"
done
