#!/usr/bin/env bash
# Runs a test program and ends when it ends: ctest waits for the test's output pipe to close
# as well as for its process, and Wine starts a program's Windows child processes with the
# parent's own Unix standard error whatever standard handles it gives them (and with its
# standard output when it gives none). A child whose Unix process was still ending, or one
# left running, held the pipe of a test that had passed until its time-out. The program's
# errors go through a relay that is stopped once the program has ended and what it wrote
# last is read (a child that holds the relay's end then writes nowhere).
# Usage: end-with-program.sh COMMAND [ARGUMENTS...]
set -u
dir=$(mktemp -d /tmp/tessary-errors.XXXXXX)
mkfifo "$dir/errors"
cat "$dir/errors" >&2 &
relay=$!
"$@" 2>"$dir/errors"
rc=$?
# The relay ends at once when nothing else holds its end; else it is stopped after a moment.
(sleep 2; kill $relay 2>/dev/null) &
stopper=$!
wait $relay 2>/dev/null
kill $stopper 2>/dev/null
wait $stopper 2>/dev/null
rm -rf "$dir"
exit $rc
