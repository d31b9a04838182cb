#!/usr/bin/env bash
# ./run --replay as a user runs it, on the checked build: a replay that succeeds writes nothing to standard
# error, and one that fails names its line there.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() {
    echo "$1"
    cat "$folder/err"
    exit 1
}
play() {
    printf "$1" >"$folder/steps"
    KV_PRESET=checked "$root/run" --data "$folder/data" --replay "$folder/steps" >"$folder/out" 2>"$folder/err"
}

play 'open 14\necho opened\nclose\n' || fail "The replay failed:"
grep -qxF "$(printf 'echo\topened')" "$folder/out" || fail "The replay did not get to its end:"
[[ ! -s $folder/err ]] || fail "A replay that succeeded wrote to standard error:"

! play 'open 14\nno-such-step\n' || fail "A replay with a step that cannot be done succeeded:"
grep -qxF 'line 2: no such step' "$folder/err" || fail "Standard error does not name the step that failed:"
