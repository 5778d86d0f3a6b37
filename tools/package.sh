#!/usr/bin/env bash
# Builds Korvane (tools/build.sh, into build/ or the folder given as $1) and
# makes its Debian package there with CPack. The build is RelWithDebInfo; the
# package carries the binary stripped. Prints the .deb's path as the last line
# of standard output; everything else goes to standard error.
#
#   tools/package.sh [BUILD_DIR]     ->  BUILD_DIR/package/korvane_<version>-<revision>_<arch>.deb
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-"$here/build"}")
out="$build/package"

for tool in cpack dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null; then
    echo "package.sh: $tool is missing (run tools/setup.sh)" >&2
    exit 1
  fi
done

bash "$here/tools/build.sh" "$build" >&2

# A package left from an earlier version must not be taken for this one.
rm -f "$out"/korvane_*.deb
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >&2

debs=("$out"/korvane_*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "package.sh: expected one korvane_*.deb in $out, found: ${debs[*]}" >&2
  exit 1
fi
echo "${debs[0]}"
