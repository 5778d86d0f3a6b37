#!/usr/bin/env bash
# The package stage: builds Korvane's Debian package and checks it the way a
# user's system sees it.
#
#   1. package      tools/package.sh (build/ or BUILD_DIR, then cpack -G DEB);
#                   it recommends the PostgreSQL driver
#   2. lintian      no error and no warning; infos are printed, not fatal
#   3. validators   desktop-file-validate and appstreamcli validate --no-net on
#                   the desktop entry and the metainfo inside the package
#   4. install      apt-get install of the .deb, system-wide
#   5. command line korvane --version, and korvane --plan EXAMPLE --format json,
#                   korvane --phone from the installed module
#                   for every example job, with no display; a check recorded
#                   with --log into a logbook of its own and read with --history,
#                   once as a file, once on a throwaway PostgreSQL server
#                   (tools/postgres_server.sh)
#   6. desktop      the dpkg triggers have rebuilt the caches; xdg-mime finds
#                   the job type (by name and by content) and korvane.desktop
#                   as the program that opens it
#   7. manual page  man korvane renders every option
#   8. purge        apt-get purge, then nothing of the package is left: no file
#                   from its dpkg -L list, no cache entry, no xdg-mime answer
#
#   tools/package_test.sh [BUILD_DIR]
#
# Needs root (or sudo) for apt-get. Refuses to start when a korvane package
# is already installed, and purges the one it installed on the way out, also
# after a failed step.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-"$here/build"}")

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
apt_get() {
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -y "$@"
}

passed=0
failed=0
ok() {
  passed=$((passed + 1))
  echo "  ok: $*"
}
fail() {
  failed=$((failed + 1))
  echo "  FAILED: $*"
}
step() {
  echo
  echo "---- $*"
}

work=$(mktemp -d)
# The throwaway PostgreSQL server's folder (its own: the server's user may
# not enter $work).
server=$(mktemp -d)
installed_by_us=false
cleanup() {
  if $installed_by_us; then
    echo "package_test: purging the korvane package installed by this run"
    apt_get purge korvane >/dev/null 2>&1 || true
  fi
  bash "$here/tools/postgres_server.sh" remove "$server"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Records a check of the first example with the installed binary into the
# logbook at $1 (described by $2), and reads it back with --history.
log_and_read() {
  local logbook=$1 label=$2 number status
  number=$("${xdg_env[@]}" /usr/bin/korvane --log "${examples[0]}" --engine "Package test" --odometer 1200 \
    --date 2026-01-01 --database "$logbook" 2>"$work/log.err")
  status=$?
  if [ "$status" -eq 0 ] && [ -n "$number" ]; then
    ok "korvane --log $(basename "${examples[0]}") into $label: check $number"
    "${xdg_env[@]}" /usr/bin/korvane --history "Package test" --format json --database "$logbook" \
      >"$work/history.json" 2>"$work/history.err"
    status=$?
    if [ "$status" -eq 0 ] && perl -MJSON::PP -e 'local $/; my $h = JSON::PP->new->decode(<STDIN>);
        exit(($h->{checks}[0]{id} == $ARGV[0] && $h->{checks}[0]{odometer} == 1200) ? 0 : 1)' "$number" \
        <"$work/history.json"; then
      ok "korvane --history from $label: check $number at 1200 km read back"
    else
      fail "korvane --history from $label (exit status $status) does not show check $number: $(cat "$work/history.err" "$work/history.json")"
    fi
  else
    fail "korvane --log into $label exited with $status: $(cat "$work/log.err")"
  fi
}

bash "$here/tools/setup.sh" || { echo "package_test: tools/setup.sh failed" >&2; exit 1; }

if dpkg-query -W -f='${Status}' korvane 2>/dev/null | grep -q 'installed'; then
  echo "package_test: a korvane package is already installed; this stage installs and" >&2
  echo "purges its own, so remove that one first: apt-get purge korvane" >&2
  exit 1
fi

# ---------------------------------------------------------------------------
step "1. package"
if ! deb=$(bash "$here/tools/package.sh" "$build" | tail -n 1) || [ ! -f "$deb" ]; then
  fail "tools/package.sh did not make a package"
  echo
  echo "package checks: $passed passed, $failed failed"
  exit 1
fi
ok "$deb"
version=$(dpkg-deb -f "$deb" Version)
if dpkg-deb -f "$deb" Recommends | grep -qw libqt6sql6-psql; then
  ok "Recommends: $(dpkg-deb -f "$deb" Recommends)"
else
  fail "the package does not recommend libqt6sql6-psql (the logbook's PostgreSQL driver)"
fi
upstream_version=${version%-*}
dpkg-deb -x "$deb" "$work/root"
# A job under another name, for the magic (no extension) and for the checks
# after the purge.
first_example=$(find "$work/root/usr/share/korvane/examples" -name '*.korvane' 2>/dev/null | sort | head -n 1)
cp "${first_example:-/dev/null}" "$work/job-without-extension"

# ---------------------------------------------------------------------------
step "2. lintian"
# Running as root draws a note from lintian; the checks are the same.
if lintian --fail-on error,warning --display-info "$deb"; then
  ok "lintian: no error, no warning"
else
  fail "lintian reported an error or a warning (above)"
fi

# ---------------------------------------------------------------------------
step "3. validators"
desktop="$work/root/usr/share/applications/korvane.desktop"
# desktop-file-validate exits with 0 on warnings and hints: any output fails.
if output=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$output" ]; then
  ok "desktop-file-validate usr/share/applications/korvane.desktop: no message"
else
  fail "desktop-file-validate usr/share/applications/korvane.desktop:"
  echo "$output"
fi
metainfo="$work/root/usr/share/metainfo/io.github.korvane.Korvane.metainfo.xml"
# Exits with non-zero on errors and warnings; infos and pedantic hints pass.
if output=$(appstreamcli validate --no-net "$metainfo" 2>&1); then
  ok "appstreamcli validate --no-net io.github.korvane.Korvane.metainfo.xml: $(echo "$output" | tail -n 1)"
  echo "$output" | grep -E '^[IP]: ' | sed 's/^/    /'
else
  fail "appstreamcli validate --no-net io.github.korvane.Korvane.metainfo.xml:"
  echo "$output"
fi

# ---------------------------------------------------------------------------
step "4. install"
installed_by_us=true
if apt_get install "$deb"; then
  ok "apt-get install $(basename "$deb")"
  install_ok=true
else
  fail "apt-get install $(basename "$deb")"
  install_ok=false
fi
dpkg-query -L korvane >"$work/files" 2>/dev/null || : >"$work/files"
examples=()
while IFS= read -r path; do
  case "$path" in
  /usr/share/korvane/examples/*.korvane) examples+=("$path") ;;
  esac
done <"$work/files"

# The checks below look only at the system-wide data the package installed:
# no per-user configuration, no /usr/local (where a `cmake --install` may
# have left another copy).
xdg_env=(env -u DISPLAY -u WAYLAND_DISPLAY
         XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
         XDG_CONFIG_DIRS=/etc/xdg XDG_DATA_DIRS=/usr/share)
mkdir -p "$work/home/config" "$work/home/data"

if $install_ok; then
  # -------------------------------------------------------------------------
  step "5. command line"
  if [ "${#examples[@]}" -eq 0 ]; then
    fail "no example job under /usr/share/korvane/examples/"
  fi
  output=$("${xdg_env[@]}" /usr/bin/korvane --version 2>&1)
  status=$?
  if [ "$status" -eq 0 ] && grep -qw -- "$upstream_version" <<<"$output"; then
    ok "korvane --version: $output"
  else
    fail "korvane --version (exit status $status) does not print $upstream_version: $output"
  fi
  for job in "${examples[@]}"; do
    "${xdg_env[@]}" /usr/bin/korvane --plan "$job" --format json >"$work/plan.json" 2>"$work/plan.err"
    status=$?
    if [ "$status" -eq 0 ]; then
      if perl -MJSON::PP -e 'local $/; JSON::PP->new->decode(<STDIN>)' <"$work/plan.json" 2>"$work/json.err"; then
        ok "korvane --plan $(basename "$job") --format json: $(wc -c <"$work/plan.json") bytes of JSON"
      else
        fail "korvane --plan $(basename "$job") --format json printed no valid JSON: $(cat "$work/json.err")"
      fi
    else
      fail "korvane --plan $(basename "$job") --format json exited with $status: $(cat "$work/plan.err")"
    fi
  done
  # The installed program finds its separately loaded module: --phone runs
  # the page server from it, prints the pairing address and ends with status
  # 0 on SIGTERM (one SIGTERM: without --foreground, timeout also signals its
  # whole process group, and a second TERM after the server has stopped ends
  # the program by the signal's default).
  cp "${examples[0]}" "$work/phone.korvane"
  "${xdg_env[@]}" timeout --foreground --preserve-status -s TERM 3 /usr/bin/korvane --phone "$work/phone.korvane" \
    --listen 127.0.0.1:0 >"$work/phone.out" 2>"$work/phone.err"
  status=$?
  if [ "$status" -eq 0 ] && head -n 1 "$work/phone.out" | grep -q '^http://127\.0\.0\.1:[0-9]*/j/'; then
    ok "korvane --phone from the installed module: $(head -n 1 "$work/phone.out" | cut -d/ -f1-4)/…"
  else
    fail "korvane --phone (exit status $status) printed no pairing address: $(cat "$work/phone.out" "$work/phone.err")"
  fi

  # The logbook: a check recorded into a logbook of its own and read back,
  # as a file and on a throwaway PostgreSQL server (the recommended driver).
  if [ "${#examples[@]}" -gt 0 ]; then
    log_and_read "$work/logbook.sqlite" "a logbook file"
    if server_url=$(bash "$here/tools/postgres_server.sh" start "$server"); then
      log_and_read "$server_url" "a logbook on the server ${server_url#postgresql://}"
    else
      fail "tools/postgres_server.sh did not start a server"
    fi
  fi

  # -------------------------------------------------------------------------
  step "6. desktop integration"
  # dpkg has run the triggers of shared-mime-info (update-mime-database),
  # desktop-file-utils (update-desktop-database) and the icon theme
  # (gtk-update-icon-cache): each cache must now know Korvane.
  if [ -f /usr/share/mime/application/x-korvane-job.xml ] \
      && grep -q '^50:application/x-korvane-job:\*\.korvane$' /usr/share/mime/globs2; then
    ok "mime database: application/x-korvane-job with glob *.korvane"
  else
    fail "mime database has no application/x-korvane-job (update-mime-database trigger?)"
  fi
  if grep -q '^application/x-korvane-job=.*korvane\.desktop;' /usr/share/applications/mimeinfo.cache 2>/dev/null; then
    ok "desktop database: application/x-korvane-job=korvane.desktop"
  else
    fail "desktop database has no korvane.desktop for application/x-korvane-job (update-desktop-database trigger?)"
  fi
  if [ -f /usr/share/icons/hicolor/icon-theme.cache ]; then
    if grep -aq korvane /usr/share/icons/hicolor/icon-theme.cache; then
      ok "hicolor icon cache lists korvane"
    else
      fail "hicolor icon cache does not list korvane (gtk-update-icon-cache trigger?)"
    fi
  fi

  # xdg-mime asks the desktop in use: with none set (a CI shell), it falls
  # back to `file`, which knows only libmagic's types. So each desktop family
  # is named: X-Generic uses `mimetype` (File::MimeInfo), GNOME uses `gio`,
  # both reading the shared-mime-info database. A copy without the extension
  # shows that the magic, not only the glob, recognises a job.
  for desktop_name in X-Generic GNOME; do
    for job in "${examples[0]:-}" "$work/job-without-extension"; do
      type=$("${xdg_env[@]}" XDG_CURRENT_DESKTOP=$desktop_name xdg-mime query filetype "$job" 2>&1)
      if [ "$type" = application/x-korvane-job ]; then
        ok "XDG_CURRENT_DESKTOP=$desktop_name xdg-mime query filetype $(basename "$job"): $type"
      else
        fail "XDG_CURRENT_DESKTOP=$desktop_name xdg-mime query filetype $(basename "$job"): '$type'"
      fi
    done
  done
  default=$("${xdg_env[@]}" XDG_CURRENT_DESKTOP=X-Generic xdg-mime query default application/x-korvane-job 2>&1)
  if [ "$default" = korvane.desktop ]; then
    ok "xdg-mime query default application/x-korvane-job: $default"
  else
    fail "xdg-mime query default application/x-korvane-job: '$default', not korvane.desktop"
  fi

  # -------------------------------------------------------------------------
  step "7. manual page"
  page=$(man -w korvane 2>&1)
  if [ "$page" = /usr/share/man/man1/korvane.1.gz ]; then
    ok "man -w korvane: $page"
  else
    fail "man -w korvane: '$page', not /usr/share/man/man1/korvane.1.gz (is /usr/share/man excluded by a dpkg path-exclude?)"
  fi
  MANWIDTH=80 man -P cat korvane >"$work/man.txt" 2>"$work/man.err"
  head -n 12 "$work/man.txt" | sed 's/^/    /'
  missing=()
  for word in --help --version --plan --format --strategy --report --output --encoding --lang \
      --log --engine --odometer --engines --history --database KORVANE_DATABASE \
      --tray --tray-add --tray-remove --spares --update-tray \
      "EXIT STATUS" SOURCE_DATE_EPOCH /usr/share/korvane/examples/; do
    grep -qF -- "$word" "$work/man.txt" || missing+=("$word")
  done
  if [ -s "$work/man.err" ]; then
    fail "man korvane printed errors: $(cat "$work/man.err")"
  elif [ "${#missing[@]}" -gt 0 ]; then
    fail "man korvane does not show: ${missing[*]}"
  else
    ok "man korvane renders every option, the exit status, SOURCE_DATE_EPOCH and the examples folder"
  fi
fi

# ---------------------------------------------------------------------------
step "8. purge"
if apt_get purge korvane; then
  installed_by_us=false
  ok "apt-get purge korvane"
else
  fail "apt-get purge korvane"
fi
if dpkg-query -W -f='${Status}' korvane 2>/dev/null | grep -q 'installed'; then
  fail "dpkg still lists korvane: $(dpkg-query -W -f='${Status}' korvane)"
fi
# A folder from the list may stay when another package owns it too
# (/usr/share/man/man1); anything else that is still there was left behind.
left=()
while IFS= read -r path; do
  if [ -z "$path" ] || [ "$path" = /. ]; then
    continue
  fi
  if [ -e "$path" ] || [ -L "$path" ]; then
    if [ -d "$path" ] && [ ! -L "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; then
      continue
    fi
    left+=("$path")
  fi
done <"$work/files"
if [ ! -s "$work/files" ]; then
  fail "no file list from dpkg -L to check"
elif [ "${#left[@]}" -gt 0 ]; then
  fail "left behind: ${left[*]}"
else
  ok "none of the $(wc -l <"$work/files") paths of dpkg -L korvane is left (shared folders aside)"
fi
stale=()
[ ! -e /usr/share/mime/application/x-korvane-job.xml ] || stale+=(/usr/share/mime/application/x-korvane-job.xml)
for cache in /usr/share/mime/globs2 /usr/share/mime/magic /usr/share/mime/mime.cache \
    /usr/share/mime/types /usr/share/mime/subclasses; do
  [ -f "$cache" ] && grep -aq x-korvane-job "$cache" && stale+=("$cache")
done
grep -q korvane.desktop /usr/share/applications/mimeinfo.cache 2>/dev/null \
  && stale+=(/usr/share/applications/mimeinfo.cache)
[ -f /usr/share/icons/hicolor/icon-theme.cache ] && grep -aq korvane /usr/share/icons/hicolor/icon-theme.cache \
  && stale+=(/usr/share/icons/hicolor/icon-theme.cache)
if [ "${#stale[@]}" -gt 0 ]; then
  fail "caches still name Korvane: ${stale[*]}"
else
  ok "mime database, desktop database and icon cache no longer name Korvane"
fi
default=$("${xdg_env[@]}" XDG_CURRENT_DESKTOP=X-Generic xdg-mime query default application/x-korvane-job 2>&1)
type=$("${xdg_env[@]}" XDG_CURRENT_DESKTOP=X-Generic xdg-mime query filetype "$work/job-without-extension" 2>&1)
if [ -z "$default" ] && [ "$type" != application/x-korvane-job ]; then
  ok "xdg-mime: no default for application/x-korvane-job, a job reads as $type"
else
  fail "xdg-mime still knows Korvane: default '$default', job type '$type'"
fi
if page=$(man -w korvane 2>/dev/null); then
  fail "man -w korvane still finds $page"
fi

echo
echo "package checks: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
