#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (logic, the job and shim set readers and the
# tray's shim reader, what the phone's page server reads off the network, with ASan
# and UBSan) and
# runs each for a bounded time, starting from the seeds in fuzz/corpus.
#   tools/fuzz.sh [seconds per target]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-45}
build="$here/build-fuzz"
CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
for target in number_text_fuzz shim_numbers_fuzz field_rules_fuzz job_reader_fuzz shim_set_file_fuzz tray_shim_fuzz phone_request_fuzz; do
  name=${target%_fuzz}
  work="$build/corpus/$name"
  mkdir -p "$work"
  echo "== $target for ${seconds}s"
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout=5 -artifact_prefix="$build/" -print_final_stats=1 \
    "$work" "$here/fuzz/corpus/$name" 2>&1 | tail -n 12
done
