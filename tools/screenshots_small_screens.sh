#!/usr/bin/env bash
# Takes screenshots of the three windows of the built program on screens too
# small for them, in Russian and in English, on a private virtual X display
# with real mouse and keyboard input:
#   1920x1080-150  1920 x 1080 with QT_SCALE_FACTOR=1.5 (1280 x 720 to the
#                  program), a panel of 45 pixels (30 at 150 %)
#   1024x600       a netbook screen with a panel of 30 pixels
# The panel is the work area the display announces (_NET_WORKAREA). The
# program starts on the whole screen and the panel comes once the main window
# shows, so the windows follow a change of the screen's area on the way.
# There is no window manager, hence no title bars; the program still leaves
# room for the one it assumes.
#
# In each window it enters three clearances (cylinder 1 exhaust I 0.25,
# cylinder 2 exhaust I 0.30, cylinder 4 intake I 0.22) and recalculates with
# Enter; takes the main window at the top, then moves the focus to the
# selection button with Shift+Tab from the first field (the view scrolls down
# to it), takes it again, presses the button with the space bar and takes the
# placement window (and its lower part, scrolled with the wheel, where it
# scrolls); scrolls the main window back up with the wheel and opens the About
# window from the logo. Every window must lie inside the work area.
#
# Usage: tools/screenshots_small_screens.sh BUILD_DIR [OUT_DIR]
# OUT_DIR defaults to BUILD_DIR/screenshots-small; it receives one folder per
# screen, each with main_top_rus.png, main_bottom_rus.png, placement_rus.png,
# placement_bottom_rus.png (where the window scrolls), about_rus.png and the
# same *_eng.png.
# shellcheck disable=SC2034 # KD_NAME and the control places are read by display_lib.sh
set -euo pipefail
export LC_ALL=C.UTF-8

KD_NAME=small-screens
# shellcheck source=display_lib.sh
. "$(dirname "$0")/display_lib.sh"
kd_build_and_out_dirs screenshots-small "$@"
out_root=$out_dir

kd_require_tools
command -v xprop >/dev/null 2>&1 || kd_fail "missing tool: xprop (x11-utils)"
kd_init

WORK_WIDTH=0
WORK_HEIGHT=0
SCREEN_HEIGHT=0
PANEL=0

# Announces the work area: the whole screen less a panel of $1 pixels along
# the bottom.
set_work_area() {
    WORK_HEIGHT=$((SCREEN_HEIGHT - $1))
    xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, $WORK_WIDTH, $WORK_HEIGHT"
}

window_inside_work_area() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$WORK_WIDTH" ] &&
        [ $((Y + HEIGHT)) -le "$WORK_HEIGHT" ]
}

window_geometry() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "${WIDTH}x$HEIGHT at $X,$Y"
}

expect_inside() { # window what
    kd_wait_until 5 "$2 ($(window_geometry "$1")) to lie inside the work area ${WORK_WIDTH}x$WORK_HEIGHT" \
        window_inside_work_area "$1"
    kd_log "$2: $(window_geometry "$1"), inside ${WORK_WIDTH}x$WORK_HEIGHT"
}

# Turns the wheel over the point x,y of a window (the program's pixels).
wheel() { # window x y button(4 up, 5 down) clicks
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove --sync $((X + $2 * KD_SCALE_PERCENT / 100)) $((Y + $3 * KD_SCALE_PERCENT / 100))
    xdotool click --repeat "$5" --delay 30 "$4"
}

# Nominal exhaust clearance field (MaskEdit1, 97,18 37x21 in the settings
# group at 9,8) and a point over the first cylinder's input group, clear of
# its controls.
MASKEDIT1=(124 36)
OVER_INPUTS=(110 250)
OVER_VALVE_MAP=(300 100)

shoot_language() { # out_dir rus|eng
    local out=$1 lang=$2 placement_title about_title
    if [ "$lang" = rus ]; then
        placement_title=$KD_PLACEMENT_TITLE_RUS
        about_title=$KD_ABOUT_TITLE_RUS
    else
        placement_title=$KD_PLACEMENT_TITLE_ENG
        about_title=$KD_ABOUT_TITLE_ENG
    fi

    set_work_area 0
    kd_start_program "$build_dir/korvane"
    expect_inside "$KD_MAIN" "main window, whole screen"
    set_work_area "$PANEL"
    expect_inside "$KD_MAIN" "main window, with the panel"
    if [ "$lang" = eng ]; then
        kd_click_main KD_MAIN_FLAG "the English flag (Image6)"
    fi

    kd_set_measured 1 1 "0.25"
    kd_set_measured 2 1 "0.30"
    kd_set_measured 4 3 "0.22"
    xdotool key Return
    kd_screenshot "$KD_MAIN" "$out/main_top_$lang.png"

    # Backwards from the first field: Save…, Open…, then Make shim selection.
    kd_click_main MASKEDIT1 "the nominal exhaust clearance field (MaskEdit1)"
    xdotool key shift+Tab shift+Tab shift+Tab
    kd_screenshot "$KD_MAIN" "$out/main_bottom_$lang.png"

    xdotool key space
    local placement
    placement=$(kd_wait_window "$placement_title" "the placement window") || exit 1
    expect_inside "$placement" "placement window"
    kd_screenshot "$placement" "$out/placement_$lang.png"
    if [ "$(xdotool getwindowgeometry --shell "$placement" | sed -n 's/^HEIGHT=//p')" -lt \
        $((586 * KD_SCALE_PERCENT / 100)) ]; then
        wheel "$placement" "${OVER_VALVE_MAP[@]}" 5 10
        kd_screenshot "$placement" "$out/placement_bottom_$lang.png"
    fi
    xdotool key Escape
    kd_wait_window_gone "$placement_title" "the placement window after Escape"

    wheel "$KD_MAIN" "${OVER_INPUTS[@]}" 4 15
    sleep 0.5 # the last wheel steps still scrolling would move the logo under the click
    kd_click_main KD_MAIN_LOGO "the Honda logo (Image1)"
    local about
    about=$(kd_wait_window "$about_title" "the About window") || exit 1
    expect_inside "$about" "About window"
    kd_screenshot "$about" "$out/about_$lang.png"
    kd_click "$about" "${KD_ABOUT_OK[@]}" "the OK button of the About window"
    kd_wait_window_gone "$about_title" "the About window after OK"
    kd_stop_program
}

shoot_screen() { # name screen scale-factor scale-percent panel-pixels
    local name=$1
    KD_SCREEN=$2
    export QT_SCALE_FACTOR=$3
    KD_SCALE_PERCENT=$4
    PANEL=$5
    local size=${KD_SCREEN%x*}
    WORK_WIDTH=${size%x*}
    SCREEN_HEIGHT=${size#*x}
    kd_start_xvfb
    kd_log "virtual display $DISPLAY: $KD_SCREEN at scale $QT_SCALE_FACTOR, panel $PANEL"
    mkdir -p "$out_root/$name"
    shoot_language "$out_root/$name" rus
    shoot_language "$out_root/$name" eng
    kd_stop_pid "$KD_XVFB_PID"
    KD_XVFB_PID=""
}

shoot_screen 1920x1080-150 1920x1080x24 1.5 150 45
shoot_screen 1024x600 1024x600x24 1 100 30
kd_log "done; screenshots in $out_root"
