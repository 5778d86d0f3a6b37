#!/usr/bin/env bash
# Runs cppcheck over Korvane's own code (not the build folders) and fails on any
# finding that tools/cppcheck.supp does not explain.
#   tools/cppcheck.sh [jobs]
# The folders are listed rather than taken from a build's compile_commands.json:
# that list lacks fuzz/ (built only by tools/fuzz.sh), and through the tests'
# `#include "x.moc"` it leads cppcheck into moc output in the build folder,
# whose #error guards cppcheck trips over. Project headers are found from the
# repository root, as the code includes them ("core/settings.h"); Qt and
# GoogleTest are described by cppcheck's qt and googletest libraries.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=${1:-2}
cd "$here"

folders=()
for folder in core calc report job logbook phone ui app dist bench fuzz tests; do
  [ -d "$folder" ] && folders+=("$folder")
done

if ! command -v cppcheck >/dev/null; then
  echo "cppcheck is not installed; tools/setup.sh installs it" >&2
  exit 2
fi
cppcheck --version
exec cppcheck \
  --enable=warning,style,performance,portability \
  --std=c++20 --language=c++ --platform=unix64 \
  --library=qt --library=googletest \
  -I . \
  --inline-suppr \
  --suppress=missingIncludeSystem \
  --suppressions-list="$here/tools/cppcheck.supp" \
  --error-exitcode=1 \
  --quiet \
  --template='{file}:{line}:{column}: {severity}: {message} [{id}]' \
  -j "$jobs" \
  "${folders[@]}"
