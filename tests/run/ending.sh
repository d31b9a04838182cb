#!/usr/bin/env bash
# ./run, asked to end, ends the host that it started and no other host in the prefix: of two replays and of
# two hosts on a screen, one is ended. A host that still runs holds the lock of its company, so that another
# run on the same folder would be refused.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tools/setup.sh"
folder=$(mktemp -d)
declare -A runs steps
finish() {
    local run fd
    # A replay's host that is left reads the end of its steps, and ends.
    for fd in "${steps[@]}"; do exec {fd}>&-; done
    for run in "${runs[@]}"; do
        kill -TERM "$run" 2>/dev/null || true
        wait "$run" || true
    done
    stop_xvfb
    rm -rf "$folder"
}
trap finish EXIT
fail() {
    echo "$1"
    cat "$folder"/*.err
    exit 1
}
export KV_PRESET=checked

# A replay that reads its steps from standard input waits until they end, with its company open.
start_replay() {
    mkfifo "$folder/$1.steps"
    "$root/run" --data "$folder/$1" --replay - <"$folder/$1.steps" >/dev/null 2>"$folder/$1.err" &
    runs[$1]=$!
    local fd
    exec {fd}>"$folder/$1.steps"
    steps[$1]=$fd
}

start_host() {
    "$root/run" --data "$folder/$1" </dev/null >/dev/null 2>"$folder/$1.err" &
    runs[$1]=$!
}

# Asking by opening the company would take the lock from a host that is about to. The lock is a locked
# byte, which the kernel lists.
held() {
    local lock=$folder/$1/company.lock
    [[ -f $lock ]] && grep -qE "^[0-9]+: POSIX +ADVISORY +WRITE .*:$(stat -c %i "$lock") " /proc/locks
}

wait_until_held() {
    local tries
    for ((tries = 0; tries < 120; tries++)); do
        if held "$1"; then return 0; fi
        sleep 1
    done
    fail "The host on $1 did not take its company:"
}

end_run() {
    local tries
    kill -TERM "${runs[$1]}"
    for ((tries = 0; tries < 120; tries++)); do
        kill -0 "${runs[$1]}" 2>/dev/null || break
        sleep 1
    done
    ! kill -0 "${runs[$1]}" 2>/dev/null || fail "./run did not end when asked to:"
    wait "${runs[$1]}" || true
    unset "runs[$1]"
}

start_replay first
start_replay second
wait_until_held first
wait_until_held second
end_run first
! held first || fail "The ended replay's host still holds its company:"
held second || fail "The other replay's host was ended too:"

start_xvfb
start_host third
start_host fourth
wait_until_held third
wait_until_held fourth
end_run third
! held third || fail "The ended run's host still holds its company:"
held fourth || fail "The other run's host was closed too:"
