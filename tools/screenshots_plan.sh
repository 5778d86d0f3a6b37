#!/usr/bin/env bash
# Takes screenshots of the placement window with the fewer-purchases plan and
# a spare box in use, and of its spare-shims dialog, in Russian and in
# English. The real program opens a job file named on its command line (on a
# private virtual X display); the selection is handed off with a real click.
#
# The job (Honda 7.48 mm, 4 cylinders): the exact plan buys two shims; the
# fewer-purchases plan buys none, fitting four valves with removed shims of
# other numbers within tolerance and cylinder 2 exhaust I with the box's 150.
#
# Usage: tools/screenshots_plan.sh BUILD_DIR [OUT_DIR]
# OUT_DIR defaults to BUILD_DIR/screenshots; it receives placement_plan_rus.png,
# spare_shims_rus.png and the same two *_eng.png.
set -euo pipefail
export LC_ALL=C.UTF-8

KD_NAME=screenshots-plan
# shellcheck source=display_lib.sh
. "$(dirname "$0")/display_lib.sh"
kd_build_and_out_dirs screenshots "$@"

KD_PLACEMENT_SPARES=(726 567) # SpareShimsButton 624,555 204x25
KD_SPARES_TITLE_RUS='^Шайбы в запасе$'
KD_SPARES_TITLE_ENG='^Spare shims$'

# The spare-shims dialog is one of the program's own windows, no pop-up.
KD_OWN_WINDOWS+=("Шайбы в запасе" "Spare shims")

kd_require_tools
kd_init
kd_start_xvfb
kd_log "virtual display $DISPLAY"

job="$KD_WORK/plan.korvane"
cat >"$job" <<'JOB'
{
  "format": "korvane-job", "version": 1, "cylinders": 4, "brand": "Honda", "shimSize": "7.48",
  "valves": [
    {"cylinder": 1, "side": "exhaust", "valve": "I", "measured": "0.25", "shim": "125"},
    {"cylinder": 1, "side": "exhaust", "valve": "II", "measured": "0.20", "shim": "120"},
    {"cylinder": 1, "side": "intake", "valve": "I", "measured": "0.21", "shim": "128"},
    {"cylinder": 1, "side": "intake", "valve": "II", "measured": "0.15", "shim": "120"},
    {"cylinder": 2, "side": "exhaust", "valve": "I", "measured": "0.30", "shim": "140"},
    {"cylinder": 2, "side": "exhaust", "valve": "II", "measured": "0.20", "shim": "120"},
    {"cylinder": 2, "side": "intake", "valve": "I", "measured": "0.15", "shim": "120"},
    {"cylinder": 2, "side": "intake", "valve": "II", "measured": "0.19", "shim": "122"},
    {"cylinder": 3, "side": "exhaust", "valve": "I", "measured": "0.20", "shim": "120"},
    {"cylinder": 3, "side": "exhaust", "valve": "II", "measured": "0.20", "shim": "120"},
    {"cylinder": 3, "side": "intake", "valve": "I", "measured": "0.15", "shim": "120"},
    {"cylinder": 3, "side": "intake", "valve": "II", "measured": "0.10", "shim": "130"},
    {"cylinder": 4, "side": "exhaust", "valve": "I", "measured": "0.20", "shim": "120"},
    {"cylinder": 4, "side": "exhaust", "valve": "II", "measured": "0.15", "shim": "135"},
    {"cylinder": 4, "side": "intake", "valve": "I", "measured": "0.15", "shim": "120"},
    {"cylinder": 4, "side": "intake", "valve": "II", "measured": "0.15", "shim": "120"}
  ],
  "plan": "fewer-purchases",
  "spares": [{"shim": "150", "count": 1}, {"shim": "125", "count": 2}]
}
JOB

shoot_language() {
    local lang=$1 placement_title spares_title
    if [ "$lang" = rus ]; then
        placement_title=$KD_PLACEMENT_TITLE_RUS
        spares_title=$KD_SPARES_TITLE_RUS
    else
        placement_title=$KD_PLACEMENT_TITLE_ENG
        spares_title=$KD_SPARES_TITLE_ENG
    fi

    kd_start_program "$build_dir/korvane" "$job"
    if [ "$lang" = eng ]; then
        kd_click_main KD_MAIN_FLAG "the English flag (Image6)"
    fi
    kd_click_main KD_MAIN_BUTTON2 "the shim selection button (Button2)"
    local placement
    placement=$(kd_wait_window "$placement_title" "the placement window") || exit 1
    kd_screenshot "$placement" "$out_dir/placement_plan_$lang.png"

    kd_click "$placement" "${KD_PLACEMENT_SPARES[@]}" "the spare shims button of the placement window"
    local spares
    spares=$(kd_wait_window "$spares_title" "the spare shims dialog") || exit 1
    kd_screenshot "$spares" "$out_dir/spare_shims_$lang.png"
    xdotool key Escape
    kd_wait_window_gone "$spares_title" "the spare shims dialog after Escape"
    kd_stop_program
}

shoot_language rus
shoot_language eng
kd_log "done; screenshots in $out_dir"
