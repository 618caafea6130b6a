#!/usr/bin/env bash
# Checks the binary object codec against a real .NET runtime (Mono), by hand, on a developer
# machine. Not part of the build, the tests or CI. It:
#   1. installs Mono's compiler and runtime from Debian if they are missing;
#   2. builds bench_nrbf (Release) and has it write a 10,000-node data.bin and three Base64
#      "generic" texts;
#   3. has BinaryFormatter read them back and compare with the same values built in C#;
#   4. has BinaryFormatter write the same list and compares it byte for byte with ours;
#   5. times BinaryFormatter and our codec on that list.
# Usage: tools/dotnet-check/run.sh [build-dir]   (default: build-dotnet-check in the tree)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build-dotnet-check}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if ! command -v mcs >/dev/null || ! command -v mono >/dev/null; then
    echo "dotnet-check: installing mono-mcs and mono-runtime"
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends mono-mcs mono-runtime
fi
mono --version | head -1

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOSSPAN_BENCH=ON -DTOSSPAN_TESTS=OFF >/dev/null
cmake --build "$build" --target bench_nrbf >/dev/null
bench="$build/bench/nrbf/bench_nrbf"

# The assembly's name must be exactly Assembly-CSharp, as in the game's library records.
mcs -nologo -optimize+ -out:"$work/Assembly-CSharp.exe" "$here/DotnetCheck.cs"
check() { mono "$work/Assembly-CSharp.exe" "$@"; }

mkdir -p "$work/ours"
"$bench" --write-samples="$work/ours"

status=0
echo
echo "== .NET reads what we wrote"
check read "$work/ours/data.bin" || status=1
check generic "$work/ours" || status=1

echo
echo "== .NET writes the same list"
check write "$work/dotnet.bin"
if cmp -s "$work/ours/data.bin" "$work/dotnet.bin"; then
    echo "byte-identical to ours: yes ($(stat -c %s "$work/dotnet.bin") bytes)"
else
    echo "byte-identical to ours: NO"; cmp "$work/ours/data.bin" "$work/dotnet.bin" | head -1; status=1
fi

echo
echo "== Timing"
check time 21
# One process per benchmark: after another benchmark's loop the allocator may hand its pages back
# to the kernel between iterations, and page faults then add about 1.5 ms to the figures.
for b in BM_EncodeNodeList BM_DecodeNodeList BM_EncodeAndDecodeNodeList; do
    "$bench" --benchmark_filter="^$b\$" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        2>/dev/null | grep -E '_median'
done

exit $status
