#!/usr/bin/env bash
# Process CPU of the window (tosspan, 540x960, default settings) at the stage select and in play,
# in cores (CPU seconds per wall second; Mesa's software renderer draws on threads of its own),
# with the main thread's share on its own. The play figure is taken over the first stage of a
# replayed session (bench/memory/three_stages.json, recorded by tosspan-sim).
#
# Usage: bench/window/cpu.sh [build-dir]   (default: build in the tree)
# Needs xvfb-run. The machine's other load shows in the figures: compare runs made side by side.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build}"
sim="$build/src/app/tosspan-sim/tosspan-sim"
window="$build/src/app/tosspan/tosspan"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
ticks=$(getconf CLK_TCK)

# CPU ticks (user + system) of the process and of its main thread.
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Runs the window with the given arguments and reports the cores used from `from` to `to`
# seconds after it started.
measure() {
    local what=$1 from=$2 to=$3
    shift 3
    HOME="$work/home" xvfb-run -a -s '-screen 0 1280x1024x24' "$window" "$@" >/dev/null 2>&1 &
    local runner=$! pid=""
    for _ in $(seq 200); do
        pid="$(pgrep -n -f "^$window" || true)"
        [ -n "$pid" ] && break
        sleep 0.05
    done
    [ -n "$pid" ] || { echo "cpu.sh: the window did not start" >&2; exit 1; }
    sleep "$from"
    local p0 m0 p1 m1
    p0=$(cpu "$pid"); m0=$(awk '{print $14 + $15}' "/proc/$pid/task/$pid/stat")
    sleep "$(awk -v a="$from" -v b="$to" 'BEGIN { print b - a }')"
    p1=$(cpu "$pid"); m1=$(awk '{print $14 + $15}' "/proc/$pid/task/$pid/stat")
    wait "$runner" || true
    awk -v w="$what" -v p=$((p1 - p0)) -v m=$((m1 - m0)) -v t="$ticks" -v s="$(awk -v a="$from" -v b="$to" 'BEGIN { print b - a }')" \
        'BEGIN { printf "%-14s process %.2f cores, main thread %.2f cores\n", w, p / t / s, m / t / s }'
}

mkdir -p "$work/home" "$work/data"
# A launched installation, so that the window opens the stage select (no tutorial).
HOME="$work/home" xvfb-run -a -s '-screen 0 1280x1024x24' "$window" --frames 150 >/dev/null 2>&1
measure "stage select" 3 9 --frames 600

"$sim" play "$root/bench/memory/first_launch.json" --data "$work/data" >/dev/null
"$sim" play "$root/bench/memory/three_stages.json" --data "$work/data" --record "$work/three.replay" >/dev/null
# The first stage starts about 2 s into the replay (after the start-up) and plays for 20 s.
measure "play" 6 16 --replay "$work/three.replay" --frames 1200
