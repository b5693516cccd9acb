#!/usr/bin/env bash
# The reader harness's long run: every reader of every test that feeds one gets COUNT
# inputs, shared out over processes of CHUNK inputs each (--mutation-start=N
# --mutations=CHUNK), JOBS processes at a time. Inside the build
# environment, in a Wine session:
#   tools/buildenv.sh bash tools/wine-session.sh bash tools/mutation-long-run.sh [COUNT] [CHUNK] [JOBS]
# Each process's output is kept in build/longrun/runs/<n>.log; build/longrun/summary.txt
# gives, per reader, the inputs, their rate, refused and read, and the processes that
# failed a check, crashed or hung (the harness's watchdog ends a hang with exit code 3).
# TESSARY_LONG_RUN_RESUME=1 goes on with a stopped run: the processes of its job list that
# have no result yet run again (with JOBS at a time), the others are kept.
# TESSARY_LONG_RUN_TESTS=<regex> takes only the readers whose test name (Suite.Test) it
# matches: a reader changed after a whole run runs again alone.
set -euo pipefail
count=${1:-20000}
chunk=${2:-2500}
jobs=${3:-8}
build=${TESSARY_BUILD_DIR:-build}
out=$PWD/$build/longrun
bin=$PWD/$build/bin
# Wine's renderer on each test's own thread, as in the test list: with its command thread
# beside the test's, Wine's heap race (tools/wine-heap-race.sh) damages the process heap
# now and then under load.
export WINE_D3D_CONFIG=csmt=0
if [ "${TESSARY_LONG_RUN_RESUME:-0}" = 1 ] && [ -s "$out/jobs" ]; then
    touch "$out/results"
    echo "mutation-long-run: going on, $(wc -l <"$out/results") of $(wc -l <"$out/jobs") processes done"
else
    rm -rf "$out"
    mkdir -p "$out/runs"

    # Which tests feed readers: every test entry of a file that includes the harness runs once
    # with a short time box, and each test that prints a reader's figures is taken, with its
    # program (ctest -V prefixes each line with the entry's number).
    names=$(grep -rl '#include "MutationHarness.h"' tests | xargs -n1 basename | sed 's/\.cpp$//' | paste -sd'|')
    ctest --test-dir "$build" -N -V -R "^($names)(_[0-9]+of[0-9]+)?\$" >"$out/entries"
    TESSARY_MUTATION_SECONDS=0.05 ctest --test-dir "$build" -j"$jobs" -R "^($names)(_[0-9]+of[0-9]+)?\$" -V >"$out/discovery.log" 2>&1 || true
    perl -e '
        open my $entries, "<", $ARGV[0] or die;
        my %program;
        while (<$entries>) { $program{$1} = $2 if /^(\d+): Test command: .*?"([^"]+\.exe)"/ }
        open my $log, "<", $ARGV[1] or die;
        my (%test, %seen);
        while (<$log>) {
            s/\r//;
            $test{$1} = $2 if /^(\d+): \[ RUN +\] (\S+)/;
            if (/^(\d+): \[ figures  \] .*: inputs \d/ && defined $test{$1}) {
                my $line = "$program{$1} $test{$1}";
                print "$line\n" unless $seen{$line}++;
            }
        }
    ' "$out/entries" "$out/discovery.log" >"$out/tests.all"
    if [ -n "${TESSARY_LONG_RUN_TESTS:-}" ]; then
        awk -v pattern="$TESSARY_LONG_RUN_TESTS" '$2 ~ pattern' "$out/tests.all" >"$out/tests"
    else
        cp "$out/tests.all" "$out/tests"
    fi

    # One line per process: program, test, first input, inputs.
    : >"$out/jobs"
    while read -r program test; do
        for ((first = 0; first < count; first += chunk)); do
            echo "$program $test $first $((count - first < chunk ? count - first : chunk))" >>"$out/jobs"
        done
    done <"$out/tests"
    echo "mutation-long-run: $(wc -l <"$out/jobs") processes, $count inputs a reader, $chunk a process, $jobs at a time"
fi

run_one() {
    local number=$1 program=$2 test=$3 first=$4 inputs=$5
    [[ $number =~ ^[0-9]+$ && -n $inputs ]] || return 0
    local dir=$out/runs/$number
    rm -rf "$dir"
    mkdir -p "$dir"
    ln -s "$bin/Data" "$dir/Data"
    ln -s "$bin/MorvaData" "$dir/MorvaData"
    local rc=0
    (cd "$dir" && timeout 7200 wine64 "$program" "--gtest_filter=$test" "--mutation-start=$first" "--mutations=$inputs") \
        >"$out/runs/$number.log" 2>&1 || rc=$?
    echo "$number $rc $test $first $inputs" >>"$out/results"
    rm -rf "$dir"
}
export -f run_one
export out bin
# Every reader's first inputs before any reader's later ones: a run stopped early has looked
# at all readers.
nl -ba -w1 -s' ' "$out/jobs" | awk -v done="$out/results" \
    'BEGIN { while ((getline line < done) > 0) { split(line, f, " "); finished[f[1]] = 1 } } !($1 in finished)' |
    sort -s -n -k4,4 |
    xargs -r -P "$jobs" -L 1 bash -c 'run_one "$@"' _

# Per reader: inputs, seconds, refused, read, and of those read the ones with the reader's
# "Error!" line (a reader that keeps what it can and reports the rest); per process: a
# failed check, a crash, a hang.
perl -e '
    my (%inputs, %seconds, %refused, %read, %reported, %processes);
    for my $file (glob "$ARGV[0]/runs/*.log") {
        open my $in, "<", $file or next;
        while (<$in>) {
            s/\r//;
            next unless /\[ figures  \] (.*): inputs (\d+) to (\d+) in ([\d.]+) s, \d+ inputs per second, (\d+) refused, (\d+) read of/;
            my $name = $1;
            $inputs{$name} += $3 - $2 + 1; $seconds{$name} += $4; $refused{$name} += $5; $read{$name} += $6; $processes{$name}++;
            $reported{$name} += $1 if /(\d+) read with a "[^"]*" line/;
        }
    }
    printf "%-70s %8s %9s %8s %8s %12s %6s\n", "reader", "inputs", "inputs/s", "refused", "read", "read,Error!", "procs";
    for my $name (sort keys %inputs) {
        printf "%-70s %8d %9.0f %8d %8d %12d %6d\n", $name, $inputs{$name}, $seconds{$name} > 0 ? $inputs{$name} / $seconds{$name} : 0,
            $refused{$name}, $read{$name}, $reported{$name} // 0, $processes{$name};
    }
    printf "readers: %d, inputs: %d\n", scalar(keys %inputs), eval { my $s = 0; $s += $_ for values %inputs; $s };
' "$out" >"$out/summary.txt"
{
    # Exit code 3 is both the watchdog's (a hang) and the exit's heap check: the logs tell.
    hung=$(cat "$out"/runs/*.log 2>/dev/null | grep -c "did not come back within" || true)
    damaged=$(grep -l -E "heap damaged|Heap damaged" "$out"/runs/*.log 2>/dev/null | wc -l || true)
    echo "processes: $(wc -l <"$out/results")"
    echo "exit 0: $(awk '$2 == 0' "$out/results" | wc -l)"
    echo "failed a check (exit 1): $(awk '$2 == 1' "$out/results" | wc -l)"
    echo "exit 3: $(awk '$2 == 3' "$out/results" | wc -l) (hung, the watchdog's line: $hung; heap damage seen: $damaged)"
    echo "crashed or ended otherwise: $(awk '$2 != 0 && $2 != 1 && $2 != 3' "$out/results" | wc -l)"
    echo "processes that failed, with their first failure:"
    awk '$2 != 0' "$out/results" | sort -n | while read -r number rc test first inputs; do
        echo "  $number exit $rc $test from $first: $(grep -a -m1 -A2 ": Failure" "$out/runs/$number.log" | tail -n +3 | tr -d '\r')"
    done
} >>"$out/summary.txt"
cat "$out/summary.txt"
