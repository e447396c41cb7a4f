#!/usr/bin/env bash
# Exit after a copy, end to end: with no clipboard manager on the X server the
# program ends at once, its picture going with it; with one (a stand-in that
# owns CLIPBOARD_MANAGER) it first hands the picture over, and the manager
# holds the very copy.
set -u
source "$(dirname "$0")/e2elib.sh"
program=${1:?usage: exit_e2e.sh PATH-TO-PONDARIL}

picture_check() { python3 "$E2E_DIR/picture_check.py" "$@"; }
balance_copied() { e2e_clipboard_png "$E2E_TMP/copy.png" && [ "$(picture_check size "$E2E_TMP/copy.png")" = "592 225" ]; }
manager_ready() { grep -qx ready "$E2E_TMP/manager.log"; }
manager_saved() { grep -q '^saved [1-9]' "$E2E_TMP/manager.log"; }

# Starts the program, copies the balance page with Ctrl+C and chooses File > Exit.
copy_then_exit()
{
    MAIN_WINDOW=
    e2e_start_program "$program"
    e2e_wait_main_window
    e2e_wait_until_input_ready
    xdotool key --clearmodifiers ctrl+c
    e2e_poll 20 balance_copied || e2e_fail "Ctrl+C put no 592 x 225 picture on the clipboard within 20 s"
    e2e_open_file_menu
    xdotool key x
}

e2e_require_tools xclip python3
e2e_start_x

e2e_step "with no clipboard manager, File > Exit after a copy ends the program at once"
xclip -selection CLIPBOARD_MANAGER -t TARGETS -o >/dev/null 2>&1 && e2e_fail "something owns CLIPBOARD_MANAGER already"
copy_then_exit
# Waiting for a manager that is not there would take seconds.
e2e_wait_program_end 1 || e2e_fail "the program was still running 1 s after File > Exit"
[ "$EXIT_STATUS" = 0 ] || e2e_fail "the program ended with status $EXIT_STATUS"
echo "ok: ended within a second"

e2e_step "with a clipboard manager, File > Exit hands the copy over first"
"$E2E_DIR/clipboard_manager.py" "$E2E_TMP/handed.png" >"$E2E_TMP/manager.log" 2>&1 &
e2e_poll 10 manager_ready || e2e_fail "the stand-in clipboard manager did not start: $(cat "$E2E_TMP/manager.log")"
copy_then_exit
e2e_wait_program_end 20 || e2e_fail "the program was still running 20 s after File > Exit"
[ "$EXIT_STATUS" = 0 ] || e2e_fail "the program ended with status $EXIT_STATUS"
manager_saved || e2e_fail "the clipboard manager was handed nothing: $(cat "$E2E_TMP/manager.log")"
cmp -s "$E2E_TMP/handed.png" "$E2E_TMP/copy.png" || e2e_fail "the clipboard manager holds another picture than the copy"
echo "ok: the manager holds the copy, $(picture_check size "$E2E_TMP/handed.png")"

echo "PASS: exit is immediate without a clipboard manager and hands the copy over to one"
