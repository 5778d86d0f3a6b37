#!/usr/bin/env bash
# Builds Korvane with AddressSanitizer and UndefinedBehaviorSanitizer into
# ./build-sanitize and runs the whole test suite there, with a throwaway
# PostgreSQL server up (tools/with_postgres.sh). Compiles through ccache when
# it is installed.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-sanitize"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
# Qt's libraries are built without frame pointers, so the fast unwinder often
# stops at the first Qt frame of a leak's stack. To read whole stacks, run the
# one test again with fast_unwind_on_malloc=0 added (several times slower; too
# slow for the whole suite, whose window tests would pass Qt Test's time limit).
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$here/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
bash "$here/tools/with_postgres.sh" ctest --output-on-failure -j"$(nproc)"
