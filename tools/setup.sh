#!/usr/bin/env bash
# Installs what Korvane needs to build, test and run on Debian 12.
# Idempotent: packages already present are not fetched again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libqt6sql6-sqlite libqt6sql6-psql qt6-charts-dev qt6-websockets-dev
  libqrencode-dev zbar-tools
  postgresql
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev cppcheck
  locales fonts-liberation fonts-dejavu-core qt6-translations-l10n poppler-utils
  xvfb xauth imagemagick x11-utils xdotool desktop-file-utils
  chromium chromium-driver
  dpkg-dev lintian appstream shared-mime-info xdg-utils libfile-mimeinfo-perl libglib2.0-bin man-db file
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# The phone page's browser tests: chromedriver speaks only to the Chromium of
# its own version, so the two are installed (or brought up) together.
for p in "${missing[@]}"; do
  case "$p" in chromium|chromium-driver) missing+=(chromium chromium-driver); break ;; esac
done

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Number parsing is tested under a locale whose decimal separator is a comma.
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
  "${sudo_cmd[@]}" sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen ru_RU.UTF-8 >/dev/null
fi
if ! locale -a 2>/dev/null | grep -qi '^en_US\.utf-\?8$'; then
  "${sudo_cmd[@]}" sed -i 's/^# *\(en_US.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^en_US.UTF-8 UTF-8' /etc/locale.gen || echo 'en_US.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen en_US.UTF-8 >/dev/null
fi
