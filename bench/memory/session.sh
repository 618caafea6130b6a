#!/usr/bin/env bash
# Peak memory of the window over a replayed three-stage session: the window (tosspan) plays back,
# frame for frame, a recording of a relaunch that plays the first three stages with the
# autopilot (three_stages.json, recorded by tosspan-sim after first_launch.json has made the data
# folder a launched one). Prints the window's peak resident set (VmHWM) and where in the run it
# was reached, from /proc sampled every 50 ms.
#
# Usage: bench/memory/session.sh [build-dir] [runs]
#   build-dir  a build with tosspan and tosspan-sim (default: build in the tree)
#   runs       how many replays to measure (default 3); min and median are printed
# Needs xvfb-run (Debian's xvfb and xauth) for the window; Mesa draws in software there.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build}"
runs="${2:-3}"
sim="$build/src/app/tosspan-sim/tosspan-sim"
window="$build/src/app/tosspan/tosspan"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir "$work/data"
"$sim" play "$here/first_launch.json" --data "$work/data" >/dev/null
"$sim" play "$here/three_stages.json" --data "$work/data" --record "$work/three.replay" >"$work/sim.out"
grep -c '"event":"Autopilot"' "$work/sim.out" | grep -qx 3 || { echo "session.sh: the recording did not play three stages" >&2; exit 1; }

peaks=()
for run in $(seq "$runs"); do
    # The window in the background, its /proc sampled until it ends.
    HOME="$work" xvfb-run -a -s '-screen 0 1280x1024x24' "$window" --replay "$work/three.replay" \
        >"$work/window.out" 2>"$work/window.err" &
    runner=$!
    pid=""
    for _ in $(seq 200); do
        pid="$(pgrep -n -f "^$window --replay" || true)"
        [ -n "$pid" ] && break
        sleep 0.05
    done
    [ -n "$pid" ] || { echo "session.sh: the window did not start" >&2; cat "$work/window.err" >&2; exit 1; }
    start=$(date +%s.%N)
    peak=0
    at=0
    while [ -r "/proc/$pid/status" ]; do
        hwm="$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)"
        if [ -n "$hwm" ] && [ "$hwm" -gt "$peak" ]; then
            peak=$hwm
            at=$(awk -v s="$start" -v n="$(date +%s.%N)" 'BEGIN { print n - s }')
        fi
        sleep 0.05
    done
    wait "$runner"
    awk -v r="$run" -v p="$peak" -v a="$at" 'BEGIN { printf "run %d: peak RSS %.1f MB, reached at %.1f s\n", r, p / 1024, a }'
    peaks+=("$peak")
done
printf '%s\n' "${peaks[@]}" | sort -n | awk '{a[NR] = $1} END {
    printf "peak RSS over %d runs: min %.1f MB, median %.1f MB\n", NR, a[1] / 1024, a[int((NR + 1) / 2)] / 1024 }'
