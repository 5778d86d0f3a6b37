#!/usr/bin/env bash
# Builds Korvane and prints its measured speed and memory: start-up to the first
# paint and peak resident memory against a bare window of the same size (fresh
# processes, medians), and the medians of the calculation microbenchmarks.
#   tools/bench.sh [start-up runs per kind]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-21}
bash "$here/tools/build.sh" >/dev/null
cd "$here/build"
echo "== start-up and memory"
./bench/korvane_bench_startup "$runs"
echo
echo "== calculation microbenchmarks (medians of 9 repetitions)"
./bench/korvane_bench_logic --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
  --benchmark_display_aggregates_only=true 2>/dev/null | grep -E '^(Benchmark|BM_.*_median)'
echo
echo "== logbook: --history of one engine of 100 x 100 checks against --version, and the logbook window opening on it (fresh processes, medians)"
./bench/korvane_bench_logbook "$runs"
