#!/usr/bin/env bash
# Installs what is missing, builds Korvane and starts it on the user's display.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/tools/setup.sh"
bash "$here/tools/build.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Korvane is built ($here/build/korvane) but there is no display to show it on." >&2
  echo "Run it from a desktop session, or with a virtual display: xvfb-run -a $here/build/korvane" >&2
  exit 1
fi
exec "$here/build/korvane"
