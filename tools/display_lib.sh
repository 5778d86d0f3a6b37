# shellcheck shell=bash
# shellcheck disable=SC2034 # the constants below are read by the scripts
# Helpers for driving the real Korvane program on a private X display with
# real input events. Sourced by tools/display_test.sh and tools/screenshots.sh.
#
# There is no window manager on that display: a top-level window's X window is
# its client area, so a control's place inside the window plus the window's
# position on the screen is the control's place on the screen.
#
# State kept in globals: KD_WORK (scratch folder), KD_XVFB_PID, KD_APP_PID,
# KD_APP_DIR (the program's working directory), KD_OPENED (file that the
# stand-in desktop opener appends its arguments to), DISPLAY.

KD_WORK=""
KD_XVFB_PID=""
KD_APP_PID=""
KD_APP_DIR=""
KD_OPENED=""
KD_NAME=${KD_NAME:-display}
# The virtual screen (WIDTHxHEIGHTxDEPTH), and the scale the program runs at
# in percent (100, or 150 with QT_SCALE_FACTOR=1.5 exported): the places below
# are in the program's own pixels, the clicks in the screen's.
KD_SCREEN=${KD_SCREEN:-1280x1024x24}
KD_SCALE_PERCENT=${KD_SCALE_PERCENT:-100}

# Window titles, as regular expressions for `xdotool search --name`; the
# main window's title starts with its job file's name when it has one.
KD_MAIN_TITLE='^([^ ].* - )?Korvane v1\.4 {45}--=By Orlund=--$'
KD_PLACEMENT_TITLE_RUS='^Расположение и замена шайб$'
KD_PLACEMENT_TITLE_ENG='^Shim interchange and placement$'
KD_ABOUT_TITLE_RUS='^О программе :\)$'
KD_ABOUT_TITLE_ENG='^About program :\)$'

# Centres of the controls, relative to the client area of their window.
# Main window: settings group at 9,8; cylinder input groups at 8,88 / 227,88 /
# 446,88 / 665,88.
KD_MAIN_BUTTON1=(434 690)            # Button1 390,680 89x21: recalculate
KD_MAIN_BUTTON2=(553 690)            # Button2 489,680 129x21: shim selection
KD_MAIN_LOGO=(770 34)                # Image1 at 653,6 in the settings group, 217x40
KD_MAIN_FLAG=(861 77)                # Image6 at 835,60 in the settings group, 35x20
KD_PLACEMENT_SAVE=(411 567)          # Button2 309,555 204x25
KD_ABOUT_OK=(301 308)                # Button1 264,296 75x25
KD_CYLINDER_GROUP_LEFT=(8 227 446 665)
KD_CYLINDER_GROUP_TOP=88

KD_T0=${EPOCHREALTIME/[.,]/}

# Progress line with the seconds since the script started.
kd_log() {
    local now=${EPOCHREALTIME/[.,]/}
    printf '%s: [%6.2f s] %s\n' "$KD_NAME" "$(((now - KD_T0) / 10000))e-2" "$*" >&2
}

kd_fail() {
    printf '%s: FAIL: %s\n' "$KD_NAME" "$*" >&2
    if [ -n "$KD_WORK" ] && [ -s "$KD_WORK/program.log" ]; then
        printf '%s: the program printed:\n' "$KD_NAME" >&2
        sed 's/^/    /' "$KD_WORK/program.log" >&2
    fi
    exit 1
}

kd_require_tools() {
    local tool missing=()
    for tool in Xvfb xdotool import iconv setsid; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    [ "${#missing[@]}" -eq 0 ] ||
        kd_fail "missing tools: ${missing[*]} (tools/setup.sh installs them)"
    locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$' ||
        kd_fail "the ru_RU.UTF-8 locale is not generated (tools/setup.sh generates it)"
}

# Whether a process is still running (not ended, not a zombie awaiting its
# parent).
kd_running() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}

# Stops a process that this script started, by its id, and reaps it. With
# "group", the process leads its own process group, and whatever else is left
# in that group (what the program started) is stopped as well.
kd_stop_pid() {
    local pid=$1 _
    [ -n "$pid" ] || return 0
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 1 30); do
        kd_running "$pid" || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    [ "${2:-}" != group ] || kill -KILL -- "-$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

kd_cleanup() {
    kd_stop_pid "$KD_APP_PID" group
    KD_APP_PID=""
    kd_stop_pid "$KD_XVFB_PID"
    KD_XVFB_PID=""
    if [ -n "$KD_WORK" ] && [ -z "${KD_KEEP_WORK:-}" ]; then
        rm -rf "$KD_WORK"
    fi
}

# Creates the scratch folder and arranges for everything to be stopped and
# removed however the script ends.
kd_init() {
    KD_WORK=$(mktemp -d "${TMPDIR:-/tmp}/korvane-$KD_NAME.XXXXXX")
    trap kd_cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
}

# Calls "$@" every 0.1 s until it succeeds; fails once $1 seconds of wall
# time have passed.
kd_wait_until() {
    local seconds=$1 what=$2 deadline now
    shift 2
    now=${EPOCHREALTIME/[.,]/}
    deadline=$((now + seconds * 1000000))
    until "$@"; do
        now=${EPOCHREALTIME/[.,]/}
        [ "$now" -lt "$deadline" ] || kd_fail "gave up after ${seconds} s waiting for $what"
        sleep 0.1
    done
}

# Starts a private X server on the first free display number; the server
# itself picks the number and takes its lock, so two runs cannot collide.
kd_start_xvfb() {
    local fd_file="$KD_WORK/display-number"
    : >"$fd_file"
    Xvfb -displayfd 3 -screen 0 "$KD_SCREEN" -nolisten tcp -noreset \
        3>"$fd_file" >"$KD_WORK/xvfb.log" 2>&1 &
    KD_XVFB_PID=$!
    kd_wait_until 10 "Xvfb to report its display number" kd_xvfb_ready "$fd_file"
    DISPLAY=":$(tr -dc '0-9' <"$fd_file")"
    export DISPLAY
    kd_wait_until 10 "the X display $DISPLAY to accept clients" kd_display_answers
    # Keep the pointer off every window so no hover effect or hint shows.
    xdotool mousemove 0 0
}

kd_display_answers() {
    xdotool getmouselocation >/dev/null 2>&1
}

kd_xvfb_ready() {
    kd_running "$KD_XVFB_PID" ||
        kd_fail "Xvfb ended at start: $(cat "$KD_WORK/xvfb.log")"
    grep -q '[0-9]' "$1"
}

# Starts BUILD_DIR/korvane in a fresh empty working directory, in the Russian
# locale, with no desktop session: a stand-in `xdg-open` first in PATH records
# what the program asks the desktop to open, and opens nothing. Arguments after
# the binary go to the program (a job file to open).
kd_start_program() { # binary [argument...]
    local binary=$1
    shift
    [ -x "$binary" ] || kd_fail "no program at $binary (build the korvane target first)"
    mkdir -p "$KD_WORK/bin"
    KD_OPENED="$KD_WORK/opened.txt"
    : >"$KD_OPENED"
    cat >"$KD_WORK/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>'$KD_OPENED'
EOF
    chmod +x "$KD_WORK/bin/xdg-open"

    [ -d "$KD_WORK/runtime" ] || mkdir -m 700 "$KD_WORK/runtime"
    KD_APP_DIR=${KD_KEEP_APP_DIR:-$(mktemp -d "$KD_WORK/run.XXXXXX")}
    KD_APP_DIR=$(cd "$KD_APP_DIR" && pwd -P)
    (
        cd "$KD_APP_DIR" || exit 1
        unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION \
            GNOME_DESKTOP_SESSION_ID WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS BROWSER
        export PATH="$KD_WORK/bin:$PATH" LC_ALL=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb \
            XDG_RUNTIME_DIR="$KD_WORK/runtime"
        # Its own process group, so that stopping it stops what it started.
        exec setsid "$binary" "$@"
    ) >>"$KD_WORK/program.log" 2>&1 &
    KD_APP_PID=$!
    KD_MAIN=$(kd_wait_window "$KD_MAIN_TITLE" "the main window") || exit 1
}

kd_stop_program() {
    kd_stop_pid "$KD_APP_PID" group
    KD_APP_PID=""
}

kd_program_alive() {
    kd_running "$KD_APP_PID"
}

# Prints the id of the program's visible window whose title matches the regex.
kd_find_window() {
    xdotool search --all --onlyvisible --pid "$KD_APP_PID" --name "$1" 2>/dev/null | head -n 1
}

kd_window_shown() {
    kd_program_alive || kd_fail "the program ended unexpectedly"
    [ -n "$(kd_find_window "$1")" ]
}

kd_window_hidden() {
    kd_program_alive || kd_fail "the program ended unexpectedly"
    [ -z "$(kd_find_window "$1")" ]
}

# Waits (bounded) until a window with that title is shown; prints its id.
# Used in $(...): the caller must add `|| exit 1`.
kd_wait_window() {
    kd_wait_until 15 "$2 (title /$1/) to appear" kd_window_shown "$1"
    kd_find_window "$1"
}

kd_wait_window_gone() {
    kd_wait_until 10 "$2 (title /$1/) to close" kd_window_hidden "$1"
}

# Moves the pointer onto the point x,y of the window's client area, checks that
# this window (not another one above it) is under the pointer, and clicks.
kd_click() {
    local window=$1 x=$(($2 * KD_SCALE_PERCENT / 100)) y=$(($3 * KD_SCALE_PERCENT / 100)) what=$4
    local X Y WINDOW SCREEN WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window")"
    if [ "$x" -ge "$WIDTH" ] || [ "$y" -ge "$HEIGHT" ]; then
        kd_fail "$what at $x,$y lies outside its window (${WIDTH}x$HEIGHT)"
    fi
    local ax=$((X + x)) ay=$((Y + y))
    xdotool mousemove --sync "$ax" "$ay"
    eval "$(xdotool getmouselocation --shell)"
    [ "$WINDOW" = "$window" ] ||
        kd_fail "$what at $x,$y (screen $ax,$ay): another window ($WINDOW) covers it"
    xdotool click 1
}

# Clicks into a text field, selects all its text and types the new one.
kd_type_into() {
    local window=$1 x=$2 y=$3 text=$4 what=$5
    kd_click "$window" "$x" "$y" "$what"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 -- "$text"
}

# Centre of a control of a cylinder input group: cylinder 1..4, the control's
# place inside the group and its size.
kd_cylinder_point() {
    local cylinder=$1 x=$2 y=$3 w=$4 h=$5
    echo $((KD_CYLINDER_GROUP_LEFT[cylinder - 1] + x + w / 2)) $((KD_CYLINDER_GROUP_TOP + y + h / 2))
}

# Controls of a valve inside its cylinder group: k = 1 exhaust I, 2 exhaust II,
# 3 intake I, 4 intake II. The edit part of a selector is its left part, away
# from the arrow.
kd_measured_field_point() { # cylinder k
    local left=(24 120 24 120) top=(47 47 188 188)
    kd_cylinder_point "$1" "${left[$2 - 1]}" "${top[$2 - 1]}" 34 21
}

kd_selector_edit_point() { # cylinder k
    local left=(24 118 24 120) top=(86 86 228 228)
    kd_cylinder_point "$1" "${left[$2 - 1]}" "${top[$2 - 1]}" 30 21
}

kd_thickness_field_point() { # cylinder k
    local left=(24 118 25 118) top=(126 126 267 267)
    kd_cylinder_point "$1" "${left[$2 - 1]}" "${top[$2 - 1]}" 39 21
}

kd_set_measured() { # cylinder k text
    local point
    read -r -a point <<<"$(kd_measured_field_point "$1" "$2")"
    kd_type_into "$KD_MAIN" "${point[0]}" "${point[1]}" "$3" \
        "measured clearance field of cylinder $1, valve $2"
}

kd_set_shim_number() { # cylinder k text
    local point
    read -r -a point <<<"$(kd_selector_edit_point "$1" "$2")"
    kd_type_into "$KD_MAIN" "${point[0]}" "${point[1]}" "$3" \
        "shim number selector of cylinder $1, valve $2"
}

kd_set_thickness() { # cylinder k text; the field must be enabled
    local point
    read -r -a point <<<"$(kd_thickness_field_point "$1" "$2")"
    kd_type_into "$KD_MAIN" "${point[0]}" "${point[1]}" "$3" \
        "shim thickness field of cylinder $1, valve $2"
}

# Clicks into a selector's edit part and steps its list with a key (Up/Down).
kd_step_shim_number() { # cylinder k key
    local point
    read -r -a point <<<"$(kd_selector_edit_point "$1" "$2")"
    kd_click "$KD_MAIN" "${point[0]}" "${point[1]}" "shim number selector of cylinder $1, valve $2"
    xdotool key "$3"
}

kd_click_main() { # control-centre-array-name what
    local -n centre=$1
    kd_click "$KD_MAIN" "${centre[0]}" "${centre[1]}" "$2"
}

# The arguments of the screenshot scripts, BUILD_DIR [OUT_DIR]: sets
# build_dir and out_dir (made if missing, OUT_DIR by default BUILD_DIR/
# followed by the folder given), both absolute; a wrong call ends the script.
kd_build_and_out_dirs() { # default-out-folder "$@"
    local default=$1
    shift
    if [ $# -lt 1 ] || [ $# -gt 2 ]; then
        echo "usage: $0 BUILD_DIR [OUT_DIR]" >&2
        exit 2
    fi
    build_dir=$(cd "$1" 2>/dev/null && pwd) || { echo "$KD_NAME: FAIL: no build folder $1" >&2; exit 1; }
    out_dir=${2:-"$build_dir/$default"}
    mkdir -p "$out_dir"
    out_dir=$(cd "$out_dir" && pwd)
}

# The titles (glob patterns) of the program's own windows; a script that
# opens another window of the program adds its titles.
KD_OWN_WINDOWS=("Korvane v*--=By Orlund=--" "* - Korvane v*--=By Orlund=--" "Расположение и замена шайб" "Shim interchange and placement"
    "О программе :)" "About program :)")

kd_own_window() { # title
    local pattern
    for pattern in "${KD_OWN_WINDOWS[@]}"; do
        # shellcheck disable=SC2053 # the pattern is a glob on purpose
        [[ $1 == $pattern ]] && return 0
    done
    return 1
}

# Whether the program shows no window besides its own titled ones: no hint
# (tool tip) and no open drop-down list, which would cover part of a picture.
kd_no_popups() {
    local id name WIDTH HEIGHT X Y SCREEN WINDOW
    for id in $(xdotool search --all --onlyvisible --pid "$KD_APP_PID" --name '' 2>/dev/null); do
        name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
        kd_own_window "$name" && continue
        eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
        # Qt's own helper windows are a few pixels wide.
        [ "${WIDTH:-0}" -le 3 ] || [ "${HEIGHT:-0}" -le 3 ] || return 1
    done
}

# Saves a PNG of the window once what it shows has settled (two captures in a
# row alike), with the pointer parked off every window and no hint showing.
kd_screenshot() {
    local window=$1 file=$2 previous="" current tries=30
    xdotool mousemove 0 0
    kd_wait_until 5 "hints and drop-down lists to close before $file" kd_no_popups
    while :; do
        current=$(import -window "$window" rgb:- 2>/dev/null | cksum) ||
            kd_fail "could not capture window $window"
        [ "$current" = "$previous" ] && break
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || kd_fail "window $window kept changing; no still picture for $file"
        previous=$current
        sleep 0.15
    done
    import -window "$window" "$file" 2>/dev/null || kd_fail "could not write $file"
    kd_log "screenshot $file"
}

# The one report of that language in the working directory; waits for it.
kd_report_present() {
    local found
    found=$(find "$KD_APP_DIR" -maxdepth 1 -name "Korvane *_$1.txt" | head -n 1)
    [ -n "$found" ] && [ -s "$found" ]
}

kd_wait_report() { # rus|eng ; prints its path
    kd_wait_until 10 "a report \"Korvane <date>_$1.txt\" in $KD_APP_DIR" kd_report_present "$1"
    find "$KD_APP_DIR" -maxdepth 1 -name "Korvane *_$1.txt" | head -n 1
}

# A list cell of the report: the text and blanks up to 20 characters (counted
# in characters: the scripts run in a UTF-8 locale).
kd_pad_cell() { printf '%s%*s' "$1" $((20 - ${#1})) ''; }

# Fails unless the report (UTF-8, CR removed) holds that exact line.
kd_expect_line() {
    local report=$1 line=$2 what=$3
    grep -Fxq -- "$line" "$report" || {
        printf '%s: the report reads (first 80 lines, between bars):\n' "$KD_NAME" >&2
        sed 's/^/    |/; s/$/|/' "$report" | head -n 80 >&2
        kd_fail "report lacks the $what line: |$line|"
    }
}

# Checks the bytes of the report and converts it to UTF-8 without CRs.
kd_report_to_utf8() {
    local file=$1 utf8=$2 lines crlf
    iconv -f CP1251 -t UTF-8 "$file" >"$utf8.crlf" ||
        kd_fail "$(basename "$file") is not valid code page 1251 text"
    lines=$(LC_ALL=C tr -dc '\n' <"$file" | wc -c)
    crlf=$(LC_ALL=C grep -c $'\r$' "$file" || true)
    [ "$lines" -gt 40 ] || kd_fail "$(basename "$file") has only $lines lines"
    [ "$crlf" -eq "$lines" ] ||
        kd_fail "$(basename "$file"): only $crlf of $lines lines end with CR LF"
    [ "$(tail -c 2 "$file" | od -An -c | tr -d ' ')" = '\r\n' ] ||
        kd_fail "$(basename "$file") does not end with CR LF"
    tr -d '\r' <"$utf8.crlf" >"$utf8"
}
