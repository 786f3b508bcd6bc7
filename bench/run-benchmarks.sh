#!/usr/bin/env bash
# Runs every benchmark binary of a bench build directory and prints its results;
# the frame cost beside a base revision's when one is named.
#   bash bench/run-benchmarks.sh build-bench [BASE_REVISION]
set -euo pipefail

build_dir="${1:?usage: run-benchmarks.sh BENCH_BUILD_DIR [BASE_REVISION]}"
base="${2:-}"
bench_dir="$build_dir/bench"
if [ ! -d "$bench_dir" ]; then
  echo "error: no benchmarks in $bench_dir (configure with -DTAMSEL_BENCHMARKS=ON)" >&2
  exit 1
fi

found=0
for binary in "$bench_dir"/*_bench; do
  [ -x "$binary" ] || continue
  found=1
  echo "== $(basename "$binary")"
  "$binary" --benchmark_counters_tabular=true
done
if [ "$found" -eq 0 ]; then
  echo "error: no benchmark binaries in $bench_dir" >&2
  exit 1
fi

echo "== frame_cost"
bash "$(dirname "$0")/frame_cost.sh" "$build_dir" "$base"
