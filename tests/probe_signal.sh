#!/usr/bin/env bash
# The scenario runner ends cleanly, with 128 + the signal's number, on SIGTERM and SIGINT,
# whether it is stepping frames, waiting in `until` for a room it never reaches (a timed-out
# scenario must not look like a failed check) or waiting for its next script line.
#   tests/probe_signal.sh PROBE
set -uo pipefail
probe="$1"
work=$(mktemp -d)
trap 'exec 3>&-; rm -rf "$work"' EXIT
printf 'frames 1\nprint room\nframes 100000000\n' > "$work/endless.probe"
printf 'frames 1\nprint room\nuntil room room_shop 100000000\n' > "$work/waiting.probe"
mkfifo "$work/lines"
exec 3<>"$work/lines"  # held open, so the runner waits for a line that never comes
status=0
input_count=0

# signal, what the case is, where the runner reads its script from
stop_and_check() {
    local signal="$1" what="$2" input="$3"
    local out="$work/out.$signal.$input_count"
    input_count=$((input_count + 1))
    if [ "$input" = stdin ]; then
        "$probe" < "$work/lines" > "$out" &
        printf 'frames 1\nprint room\n' >&3
    else
        "$probe" "$input" > "$out" &
    fi
    local pid=$!
    # Signalled once it has started and answered its first line, however slow the start is.
    for _ in $(seq 600); do
        [ -s "$out" ] && break
        sleep 0.1
    done
    kill "-$signal" "$pid"
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid"
        echo "FAIL: $what: still running 10 s after SIG$signal"
        status=1
        return
    fi
    wait "$pid"
    local rc=$? want=$((128 + $(kill -l "$signal")))
    if [ "$rc" -ne "$want" ]; then
        echo "FAIL: $what: ended with $rc after SIG$signal, not $want"
        status=1
    else
        echo "ok: $what ends on SIG$signal"
    fi
}

for signal in TERM INT; do
    stop_and_check "$signal" "stepping frames" "$work/endless.probe"
    stop_and_check "$signal" "waiting in until" "$work/waiting.probe"
    stop_and_check "$signal" "waiting for a line" stdin
done
exit "$status"
