#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
# The Windows interpreter's pause really waits: with standard input an open
# pipe and no key sent, the program has printed its line and the prompt and is
# still running; once a key arrives it ends with status 1.
#
#   pause_waits_for_a_key.sh WORK_DIR COMMAND...
set -euo pipefail
work=$1
shift

rm -rf "$work"
mkdir -p "$work"
mkfifo "$work/keys"

timeout 120 "$@" <"$work/keys" >"$work/out" 2>"$work/err" &
pid=$!
exec 3>"$work/keys" # the pipe stays open, with no key in it

fail() {
    echo "FAIL: $*"
    echo "standard output so far: $(od -c "$work/out")"
    kill "$pid" 2>/dev/null || true
    exit 1
}

# Wine takes a few seconds to start a new prefix.
prompt='Press any key to continue'
for _ in $(seq 600); do
    [[ "$(<"$work/out")" == *"$prompt"* ]] && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its pause prompt"
    sleep 0.1
done
[[ "$(<"$work/out")" == *"$prompt"* ]] || fail "no pause prompt after 60 s"
# The line is there while the pause waits: it was flushed before the pause.
[[ "$(<"$work/out")" == $'An unknown exception occured\r\n'"$prompt"* ]] ||
    fail "the line did not come, whole, before the pause prompt"

# Time enough for a pause that doesn't wait to have ended the program.
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the program did not wait for a key"

printf 'x' >&3
exec 3>&-
status=0
wait "$pid" || status=$?
[[ $status == 1 ]] || fail "exit status: expected 1, got $status"
echo "waited for a key, then ended with status 1"
