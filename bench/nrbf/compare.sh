#!/usr/bin/env bash
# Our NRBF codec beside Mono's BinaryFormatter on the same node lists (bench/nrbf/BenchNodes.h,
# built alike in tools/dotnet-check/DotnetCheck.cs) at 1,000, 10,000 and 100,000 nodes, timed in
# the same run, one after the other, on the same core. Prints each side's minimum and median and
# how many times faster ours is (Mono's median over ours).
#
# Usage: bench/nrbf/compare.sh [build-dir] [core]
#   build-dir  a Release build with -DTOSSPAN_BENCH=ON (default: build-bench in the tree); it is
#              brought up to date for bench_nrbf
#   core       the CPU to pin both sides to with taskset (default 2); "none" runs unpinned
# Mono (mono-mcs, mono-runtime) is optional: without it only our figures are printed.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build-bench}"
core="${2:-2}"
rounds=21
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

pin=()
if [ "$core" != "none" ] && command -v taskset >/dev/null; then pin=(taskset -c "$core"); fi

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOSSPAN_BENCH=ON -DTOSSPAN_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target bench_nrbf >/dev/null
bench="$build/bench/nrbf/bench_nrbf"

# Ours: one process per benchmark (see NrbfBench.cpp), every repetition kept for min and median.
for b in BM_EncodeNodeListPerNode BM_DecodeNodeListPerNode; do
    "${pin[@]}" "$bench" --benchmark_filter="^$b/" --benchmark_repetitions=$rounds \
        --benchmark_format=json >"$work/$b.json" 2>/dev/null
done

if command -v mono >/dev/null && command -v mcs >/dev/null; then
    mcs -nologo -optimize+ -out:"$work/Assembly-CSharp.exe" "$root/tools/dotnet-check/DotnetCheck.cs"
    "${pin[@]}" mono "$work/Assembly-CSharp.exe" time $rounds 1000 10000 100000 | grep '^mono-nrbf ' >"$work/mono.txt"
else
    echo "compare.sh: mono not found (apt-get install mono-mcs mono-runtime): our figures alone" >&2
    : >"$work/mono.txt"
fi

python3 - "$work" "$rounds" "${pin[*]:-unpinned}" <<'PY'
import json, statistics, sys
work, rounds, pin = sys.argv[1], int(sys.argv[2]), sys.argv[3]
ours = {}
for kind, name in (("encode", "BM_EncodeNodeListPerNode"), ("decode", "BM_DecodeNodeListPerNode")):
    with open(f"{work}/{name}.json") as f:
        for run in json.load(f)["benchmarks"]:
            if run.get("run_type") != "iteration":
                continue
            count = int(run["name"].split("/")[1])
            ours.setdefault((kind, count), []).append(run["real_time"])  # ms
mono = {}
with open(f"{work}/mono.txt") as f:
    for line in f:
        _, count, _, emin, emed, dmin, dmed = line.split()
        mono[("encode", int(count))] = (float(emin), float(emed))
        mono[("decode", int(count))] = (float(dmin), float(dmed))
print(f"NRBF node list, {rounds} rounds each, {pin}; times in ms (min / median)")
print(f"{'':8}{'nodes':>8}  {'ours':>19}  {'Mono BinaryFormatter':>21}  {'faster':>7}")
for kind in ("encode", "decode"):
    for count in (1000, 10000, 100000):
        times = ours[(kind, count)]
        line = f"{kind:8}{count:>8}  {min(times):8.3f} / {statistics.median(times):8.3f}"
        if (kind, count) in mono:
            mmin, mmed = mono[(kind, count)]
            line += f"  {mmin:9.3f} / {mmed:9.3f}  {mmed / statistics.median(times):6.0f}x"
        print(line)
PY
