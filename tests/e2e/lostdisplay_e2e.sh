#!/usr/bin/env bash
# The X server goes away under the running program: it ends with status 1 and
# one line of its own that names the display, not Qt's or Xlib's lines.
set -u
source "$(dirname "$0")/e2elib.sh"
program=${1:?usage: lostdisplay_e2e.sh PATH-TO-PONDARIL}

e2e_start_x
display=$DISPLAY
e2e_start_program "$program"
e2e_wait_main_window
e2e_wait_until_input_ready

e2e_step "the X server ends"
kill "$E2E_XVFB_PID"
wait "$E2E_XVFB_PID" 2>/dev/null
E2E_XVFB_PID=
e2e_wait_program_end 20 || e2e_fail "the program was still running 20 s after its X server ended"
[ "$EXIT_STATUS" = 1 ] || e2e_fail "the program ended with status $EXIT_STATUS, not 1"
grep -qi 'X11\|XIO\|X server' "$E2E_TMP/program.log" \
    && e2e_fail "the program's output names the X server in words not its own: $(cat "$E2E_TMP/program.log")"
last=$(tail -n 1 "$E2E_TMP/program.log")
[ "$last" = "pondaril: lost the connection to the display $display" ] \
    || e2e_fail "the program's last line was \"$last\""
echo "PASS: a lost display ends the program with one line of its own and status 1"
