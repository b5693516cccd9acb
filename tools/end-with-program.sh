#!/usr/bin/env bash
# Runs a test program and ends when it ends: ctest waits for the test's output pipe to close
# as well as for its process, and Wine starts a program's Windows child processes with the
# parent's own Unix standard error whatever standard handles it gives them (and with its
# standard output when it gives none), the services it starts on demand as well. A child
# whose Unix process was still ending, or a service that lives on, held the pipe of a test
# that had passed until its time-out (seen: a cube map test of 0.3 s ended after 192 s and
# once at its 300 s time-out). The program's output and errors go through relays that are
# stopped once the program has ended and what it wrote last is read (a child that holds a
# relay's end then writes nowhere).
# Usage: end-with-program.sh COMMAND [ARGUMENTS...]
set -u
dir=$(mktemp -d /tmp/tessary-relay.XXXXXX)
mkfifo "$dir/output" "$dir/errors"
cat "$dir/output" &
output=$!
cat "$dir/errors" >&2 &
errors=$!
"$@" >"$dir/output" 2>"$dir/errors"
rc=$?
# The relays end at once when nothing else holds their ends; else they are stopped after a moment.
(sleep 2; kill $output $errors 2>/dev/null) &
stopper=$!
wait $output $errors 2>/dev/null
kill $stopper 2>/dev/null
wait $stopper 2>/dev/null
rm -rf "$dir"
exit $rc
