#!/usr/bin/env bash
# Drives the built program on a private virtual X display with real mouse and
# keyboard events, once in Russian and once in English:
#   type 0.25 into the exhaust I clearance of cylinder 1, Enter (recalculate),
#   "shim selection" (placement window), "save results to file",
# then checks the report file that appears in the working directory, that the
# desktop was asked to open exactly that file, that a recalculation hides the
# placement window and enables the shim selection again, and that the logo
# opens the About window and its OK button closes it.
# Screenshots of the three windows in both languages are kept in
# BUILD_DIR/display-test/*.png.
#
# Usage: tools/display_test.sh BUILD_DIR
set -euo pipefail
export LC_ALL=C.UTF-8

[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build_dir=$(cd "$1" 2>/dev/null && pwd) || { echo "display_test: FAIL: no build folder $1" >&2; exit 1; }
shots="$build_dir/display-test"

KD_NAME=display_test
# shellcheck source=display_lib.sh
. "$(dirname "$0")/display_lib.sh"

started=$SECONDS
kd_require_tools
kd_init
mkdir -p "$shots"
rm -f "$shots"/*.png
kd_start_xvfb
kd_log "virtual display $DISPLAY"

# One run of the program in one language: rus or eng.
run_language() {
    local lang=$1 placement_title about_title report opened expected_url name
    local date_before date_after
    if [ "$lang" = rus ]; then
        placement_title=$KD_PLACEMENT_TITLE_RUS
        about_title=$KD_ABOUT_TITLE_RUS
    else
        placement_title=$KD_PLACEMENT_TITLE_ENG
        about_title=$KD_ABOUT_TITLE_ENG
    fi

    # The program runs in ru_RU, whose short date format is day.month.year.
    date_before=$(date +%d.%m.%Y)
    kd_start_program "$build_dir/korvane"
    kd_log "[$lang] main window $KD_MAIN is shown"
    [ -z "$(find "$KD_APP_DIR" -mindepth 1 | head -n 1)" ] ||
        kd_fail "the program wrote into its working directory at start"

    if [ "$lang" = eng ]; then
        kd_click_main KD_MAIN_FLAG "the English flag (Image6)"
    fi

    # Exhaust I of cylinder 1: measured 0.25 against nominal 0.20 ±0.03.
    kd_set_measured 1 1 "0.25"
    xdotool key Return
    kd_screenshot "$KD_MAIN" "$shots/main_$lang.png"

    kd_click_main KD_MAIN_BUTTON2 "the shim selection button (Button2)"
    local placement
    placement=$(kd_wait_window "$placement_title" "the placement window") || exit 1
    kd_log "[$lang] placement window $placement is shown"
    kd_screenshot "$placement" "$shots/placement_$lang.png"

    kd_click "$placement" "${KD_PLACEMENT_SAVE[@]}" "the save button of the placement window"
    report=$(kd_wait_report "$lang") || exit 1
    name=$(basename "$report")
    kd_log "[$lang] report written: $name"
    kd_wait_until 10 "the desktop to be asked to open the report" test -s "$KD_OPENED"
    date_after=$(date +%d.%m.%Y)

    local other=eng
    [ "$lang" = rus ] || other=rus
    ! kd_report_present "$other" || kd_fail "a report in the other language appeared as well"
    [ "$name" = "Korvane ${date_before}_$lang.txt" ] || [ "$name" = "Korvane ${date_after}_$lang.txt" ] ||
        kd_fail "report named \"$name\", expected \"Korvane ${date_before}_$lang.txt\""
    local date_text=${name#Korvane }
    date_text=${date_text%_"$lang".txt}

    # The desktop hand-off: one request, for this file, by absolute path or URL.
    # (A short grace period lets a second, wrong request show up.)
    sleep 0.2
    [ "$(wc -l <"$KD_OPENED")" -eq 1 ] ||
        kd_fail "the desktop was asked to open $(wc -l <"$KD_OPENED") times: $(cat "$KD_OPENED")"
    opened=$(cat "$KD_OPENED")
    expected_url="file://${report// /%20}"
    [ "$opened" = "$expected_url" ] || [ "$opened" = "$report" ] ||
        kd_fail "the desktop was asked to open \"$opened\", expected \"$expected_url\""

    local utf8="$KD_WORK/report-$lang.txt"
    kd_report_to_utf8 "$report" "$utf8"
    if [ "$lang" = rus ]; then
        kd_expect_line "$utf8" "                     Файл отчета работы программы Korvane " "title"
        kd_expect_line "$utf8" "Дата: $date_text" "date"
        kd_expect_line "$utf8" "Нормальный зазор на выпуск:0.20 ±0.03" "nominal exhaust"
        kd_expect_line "$utf8" "Нормальный зазор на  впуск:0.15 ±0.03" "nominal intake"
        kd_expect_line "$utf8" "        Зазор:  0.25    0.20      0.20    0.20     0.20    0.20     0.20    0.20" \
            "exhaust Clearance"
        kd_expect_line "$utf8" "Установить шайбу:  125     120       120     120      120     120      120     120" \
            "exhaust install"
        kd_expect_line "$utf8" "Part number            Номер шайбы          Толщина       Куда ставить" \
            "new-shim header"
        kd_expect_line "$utf8" "$(kd_pad_cell 14903-KT7-013)     $(kd_pad_cell 125) 1.250       $(kd_pad_cell 'Цилиндр 1 вып. I')" \
            "new shim"
    else
        kd_expect_line "$utf8" "                     Report file of Korvane utilite " "title"
        kd_expect_line "$utf8" "Date: $date_text" "date"
        kd_expect_line "$utf8" "Normal clearance for exhaust valves:0.20 ±0.03" "nominal exhaust"
        kd_expect_line "$utf8" "Normal clearance for intake valves :0.15 ±0.03" "nominal intake"
        kd_expect_line "$utf8" "    Clearance:  0.25    0.20      0.20    0.20     0.20    0.20     0.20    0.20" \
            "exhaust Clearance"
        kd_expect_line "$utf8" "Install new shim:  125     120       120     120      120     120      120     120" \
            "exhaust install"
        kd_expect_line "$utf8" "Part number            Shim number          Thickness     Where to install" \
            "new-shim header"
        kd_expect_line "$utf8" "$(kd_pad_cell 14903-KT7-013)     $(kd_pad_cell 125) 1.250       $(kd_pad_cell 'Cylinder 1 ex. I')" \
            "new shim"
    fi
    # Only slot 1 changes: one new-shim row and no interchange section.
    [ "$(grep -c -- '-KT7-013' "$utf8")" -eq 1 ] || kd_fail "expected exactly one new-shim row"
    kd_log "[$lang] report content checked"

    # Enter in a field of the main window recalculates, which hides the
    # placement window and enables the shim selection again.
    kd_click "$KD_MAIN" 124 36 "the nominal exhaust clearance field (MaskEdit1)"
    xdotool key Return
    kd_wait_window_gone "$placement_title" "the placement window after a recalculation"
    kd_click_main KD_MAIN_BUTTON2 "the shim selection button (Button2), second time"
    placement=$(kd_wait_window "$placement_title" "the placement window, opened again") || exit 1

    # The logo opens the About window; its OK button closes it.
    kd_click_main KD_MAIN_LOGO "the Honda logo (Image1)"
    local about
    about=$(kd_wait_window "$about_title" "the About window") || exit 1
    kd_screenshot "$about" "$shots/about_$lang.png"
    kd_click "$about" "${KD_ABOUT_OK[@]}" "the OK button of the About window"
    kd_wait_window_gone "$about_title" "the About window after OK"
    kd_program_alive || kd_fail "the program ended"
    kd_stop_program
    kd_log "[$lang] passed"
}

# A job saved with the keyboard comes back when the program starts with it.
run_job_file() {
    local job placement report utf8
    kd_start_program "$build_dir/korvane"
    job="$KD_APP_DIR/cylinder-1.korvane"
    kd_set_measured 1 1 "0.31"
    xdotool key Tab
    kd_screenshot "$KD_MAIN" "$shots/main_job_buttons_rus.png"
    xdotool key ctrl+s
    local dialog
    dialog=$(kd_wait_window "Сохранить задание" "the save dialog") || exit 1
    sleep 0.3
    xdotool key --window "$dialog" ctrl+a
    xdotool type --delay 20 "$job"
    xdotool key Return
    kd_wait_until 10 "the job file $job" test -s "$job"
    grep -q '"measured": "0.31"' "$job" || kd_fail "the saved job lacks the typed clearance: $(cat "$job")"
    kd_log "[job] saved with Ctrl+S: $job"
    kd_click_main KD_MAIN_FLAG "the English flag (Image6)"
    kd_screenshot "$KD_MAIN" "$shots/main_job_buttons_eng.png"
    kd_stop_program

    # Started with the file: its values are in place and recalculated, so the
    # shim selection is open to a click and its report shows the results.
    KD_KEEP_APP_DIR=$KD_APP_DIR kd_start_program "$build_dir/korvane" "$job"
    kd_click_main KD_MAIN_BUTTON2 "the shim selection button (Button2) after opening the job"
    placement=$(kd_wait_window "$KD_PLACEMENT_TITLE_RUS" "the placement window") || exit 1
    kd_click "$placement" "${KD_PLACEMENT_SAVE[@]}" "the save button of the placement window"
    report=$(kd_wait_report rus) || exit 1
    utf8="$KD_WORK/report-job.txt"
    kd_report_to_utf8 "$report" "$utf8"
    kd_expect_line "$utf8" "        Зазор:  0.31    0.20      0.20    0.20     0.20    0.20     0.20    0.20" \
        "the opened job's clearance"
    kd_expect_line "$utf8" "Установить шайбу:  130     120       120     120      120     120      120     120" \
        "the shim the opened job's recalculation recommends"
    kd_stop_program
    kd_log "[job] reopened from the command line and recalculated"
}

run_language rus
run_language eng
run_job_file

kd_log "passed in $((SECONDS - started)) s; screenshots in $shots"
