#!/usr/bin/env bash
# Start-up end to end: the real program under a private X server, driven by
# xdotool as a user would drive it. Its window comes up, Alt+R brings the ruler
# page to the front and Alt+T the balance page back as it was, and File > Exit
# ends the program at once with status 0.
set -u
source "$(dirname "$0")/e2elib.sh"
program=${1:?usage: startup.sh PATH-TO-PONDARIL}

# The page area of the main window, below the row of tabs, as PNG in `file`.
capture_page()
{
    local file=$1
    e2e_capture_main_window "$E2E_TMP/window.png" || return 1
    convert "$E2E_TMP/window.png" -gravity SouthWest -crop 590x330+14+14 +repage "$file"
}

page_differs_from()
{
    capture_page "$E2E_TMP/now.png" && [ "$(e2e_pixels_differing "$1" "$E2E_TMP/now.png")" != 0 ]
}

page_matches()
{
    capture_page "$E2E_TMP/now.png" && [ "$(e2e_pixels_differing "$1" "$E2E_TMP/now.png")" = 0 ]
}

e2e_require_tools convert
e2e_start_x
e2e_start_program "$program"
e2e_wait_main_window
e2e_wait_until_input_ready

e2e_step "Alt+R selects the ruler page"
capture_page "$E2E_TMP/balance.png" || e2e_fail "could not capture the main window"
xdotool key --clearmodifiers alt+r
e2e_poll 20 page_differs_from "$E2E_TMP/balance.png" \
    || e2e_fail "the page area looked the same 20 s after Alt+R: the ruler page did not come to the front"
e2e_program_alive || e2e_fail "the program ended after Alt+R"

e2e_step "Alt+T brings the balance page back unchanged"
xdotool key --clearmodifiers alt+t
e2e_poll 20 page_matches "$E2E_TMP/balance.png" \
    || e2e_fail "after Alt+T the page area still differed from the balance page at start-up in $(e2e_pixels_differing "$E2E_TMP/balance.png" "$E2E_TMP/now.png") pixels"

e2e_step "File > Exit ends the program"
e2e_open_file_menu
xdotool key x
e2e_wait_program_end 20 || e2e_fail "the program was still running 20 s after File > Exit"
[ "$EXIT_STATUS" = 0 ] || e2e_fail "the program ended with status $EXIT_STATUS after File > Exit"
echo "PASS: start-up, page selection and File > Exit"
