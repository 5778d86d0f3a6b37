#!/usr/bin/env bash
# Takes screenshots of the three windows of the built program, in Russian and
# in English, in states that show content. On a private virtual X display and
# with real mouse and keyboard input, it enters:
#   cylinder 1 exhaust I:   clearance 0.25 (too wide: 120 -> 125)
#   cylinder 1 exhaust II:  shim 125 typed into the selector, clearance 0.15
#                           (too tight: 125 -> 120; the two swap their shims)
#   cylinder 2 exhaust I:   clearance 0.30 (120 -> 130, a new shim)
#   cylinder 2 intake I:    blank shim number, thickness 1.310 typed instead
#   cylinder 3 intake II:   clearance 0.13 (inside the tolerance)
#   cylinder 4 intake I:    clearance 0.22 (a new shim)
# then recalculates with the mouse, opens the placement window (both lists
# filled), saves the report (and checks that it lists the swap and the new
# shims, so the pictures show what they claim) and opens the About window.
#
# Usage: tools/screenshots.sh BUILD_DIR [OUT_DIR]
# OUT_DIR defaults to BUILD_DIR/screenshots; it receives main_rus.png,
# placement_rus.png, about_rus.png and the same three *_eng.png.
set -euo pipefail
export LC_ALL=C.UTF-8

KD_NAME=screenshots
# shellcheck source=display_lib.sh
. "$(dirname "$0")/display_lib.sh"
kd_build_and_out_dirs screenshots "$@"

kd_require_tools
kd_init
kd_start_xvfb
kd_log "virtual display $DISPLAY"

shoot_language() {
    local lang=$1 placement_title about_title
    if [ "$lang" = rus ]; then
        placement_title=$KD_PLACEMENT_TITLE_RUS
        about_title=$KD_ABOUT_TITLE_RUS
    else
        placement_title=$KD_PLACEMENT_TITLE_ENG
        about_title=$KD_ABOUT_TITLE_ENG
    fi

    kd_start_program "$build_dir/korvane"
    if [ "$lang" = eng ]; then
        kd_click_main KD_MAIN_FLAG "the English flag (Image6)"
    fi

    kd_set_measured 1 1 "0.25"
    kd_set_shim_number 1 2 "125"
    kd_set_measured 1 2 "0.15"
    kd_set_measured 2 1 "0.30"
    kd_step_shim_number 2 3 Up
    kd_set_thickness 2 3 "1.310"
    kd_set_measured 3 4 "0.13"
    kd_set_measured 4 3 "0.22"
    kd_click_main KD_MAIN_BUTTON1 "the recalculation button (Button1)"
    kd_screenshot "$KD_MAIN" "$out_dir/main_$lang.png"

    kd_click_main KD_MAIN_BUTTON2 "the shim selection button (Button2)"
    local placement
    placement=$(kd_wait_window "$placement_title" "the placement window") || exit 1
    kd_screenshot "$placement" "$out_dir/placement_$lang.png"

    kd_click "$placement" "${KD_PLACEMENT_SAVE[@]}" "the save button of the placement window"
    local report utf8="$KD_WORK/report-$lang.txt"
    report=$(kd_wait_report "$lang") || exit 1
    kd_report_to_utf8 "$report" "$utf8"
    local c1e1 c1e2 c2e1
    if [ "$lang" = rus ]; then
        c1e1='Цилиндр 1 вып. I' c1e2='Цилиндр 1 вып. II' c2e1='Цилиндр 2 вып. I'
    else
        c1e1='Cylinder 1 ex. I' c1e2='Cylinder 1 ex. II' c2e1='Cylinder 2 ex. I'
    fi
    kd_expect_line "$utf8" "$(kd_pad_cell "$c1e2")     $(kd_pad_cell 125) 1.250       $(kd_pad_cell "$c1e1")" \
        "first interchange"
    kd_expect_line "$utf8" "$(kd_pad_cell "$c1e1")     $(kd_pad_cell 120) 1.200       $(kd_pad_cell "$c1e2")" \
        "second interchange"
    kd_expect_line "$utf8" "$(kd_pad_cell 14905-KT7-013)     $(kd_pad_cell 130) 1.300       $(kd_pad_cell "$c2e1")" \
        "new shim for cylinder 2"
    [ "$(grep -c -- '-KT7-013 ' "$utf8")" -eq 2 ] ||
        kd_fail "expected two new-shim rows (cylinder 2 exhaust I, cylinder 4 intake I)"

    kd_click_main KD_MAIN_LOGO "the Honda logo (Image1)"
    local about
    about=$(kd_wait_window "$about_title" "the About window") || exit 1
    kd_screenshot "$about" "$out_dir/about_$lang.png"
    kd_click "$about" "${KD_ABOUT_OK[@]}" "the OK button of the About window"
    kd_wait_window_gone "$about_title" "the About window after OK"
    kd_stop_program
}

shoot_language rus
shoot_language eng
kd_log "done; screenshots in $out_dir"
