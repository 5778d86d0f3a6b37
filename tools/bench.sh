#!/usr/bin/env bash
# Builds Korvane and prints its measured speed and memory: start-up to the first
# paint and peak resident memory against the census window (the main window's
# controls with no logic) and a bare window of the same size (fresh processes,
# medians), the medians of the calculation microbenchmarks, and the logbook's
# command line against the program's start. The windows run on a private
# virtual X display (Xvfb) unless DISPLAY names one.
#   tools/bench.sh [start-up runs per kind]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-21}
bash "$here/tools/build.sh" >/dev/null
cd "$here/build"
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    on_display=(xvfb-run -a -s "-screen 0 1280x1024x24")
else
    on_display=()
fi
echo "== start-up and memory"
"${on_display[@]}" ./bench/korvane_bench_startup "$runs" 2> >(grep -v XDG_RUNTIME_DIR >&2)
echo
"${on_display[@]}" ./bench/korvane_bench_startup --where 2> >(grep -v XDG_RUNTIME_DIR >&2)
echo
echo "== calculation microbenchmarks (medians of 9 repetitions)"
./bench/korvane_bench_logic --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
  --benchmark_display_aggregates_only=true 2>/dev/null | grep -E '^(Benchmark|BM_.*_median)'
echo
echo "== planning 16 changing valves with 116 candidate sources: exact, fewer purchases, longest interval (medians of 9)"
./bench/korvane_bench_plan --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
  --benchmark_display_aggregates_only=true 2>/dev/null | grep -E '^(Benchmark|BM_.*_median)'
echo
echo "== logbook: --history of one engine of 100 x 100 checks against --version, and the logbook window opening on it (fresh processes, medians)"
"${on_display[@]}" ./bench/korvane_bench_logbook "$runs" 2> >(grep -v XDG_RUNTIME_DIR >&2)
echo
echo "== the phone page on loopback in headless Chromium (WebDriver): its first load and a value's round trip (medians of 9)"
./tests/phone/korvane_phone_browser_tests --bench 9
