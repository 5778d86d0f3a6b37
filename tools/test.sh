#!/usr/bin/env bash
# Installs what is missing, builds Korvane and runs every test:
#   unit and window tests       build/           (CTest, offscreen, C and ru_RU locales)
#   sanitizers                  build-sanitize/  (the same tests under ASan and UBSan)
#   (both with a throwaway PostgreSQL server up, tools/with_postgres.sh, for
#   the logbook's tests against the server)
#   fuzzing                     build-fuzz/      (each libFuzzer target for a bounded time)
#   the real program            build/display-test/  (Xvfb and xdotool, screenshots kept)
#   static analysis             cppcheck on the project's own code
#   debian package              built, linted, installed, tried and purged
#
#   tools/test.sh           everything
#   tools/test.sh --quick   the unit and window tests only
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
quick=false
[ "${1:-}" = "--quick" ] && quick=true

bash "$here/tools/setup.sh" || exit 1

passed=0
failed=0
stage() {
  local name=$1
  shift
  echo
  echo "==== $name"
  local start=$SECONDS
  if "$@"; then
    passed=$((passed + 1))
    echo "==== $name: passed in $((SECONDS - start)) s"
  else
    failed=$((failed + 1))
    echo "==== $name: FAILED after $((SECONDS - start)) s"
  fi
}

unit_tests() {
  bash "$here/tools/build.sh" \
    && (cd "$here/build" && bash "$here/tools/with_postgres.sh" ctest --output-on-failure -j"$(nproc)")
}

stage "unit and window tests" unit_tests
if ! $quick; then
  stage "sanitizers" bash "$here/tools/sanitize.sh"
  stage "fuzzing" bash "$here/tools/fuzz.sh" 30
  stage "real display" bash "$here/tools/display_test.sh" "$here/build"
  stage "static analysis" bash "$here/tools/cppcheck.sh" "$(nproc)"
  stage "debian package" bash "$here/tools/package_test.sh" "$here/build"
fi

echo
echo "stages: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
