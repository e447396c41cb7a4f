#!/usr/bin/env bash
# The About window under a window manager (run with E2E_WINDOW_MANAGER=openbox):
# it asks for no minimise button, and when the window manager minimises it
# anyway (openbox offers that to every dialog), it comes back at once, with the
# main window, rather than staying modal out of sight.
set -u
source "$(dirname "$0")/e2elib.sh"
program=${1:?usage: modal_minimise_e2e.sh PATH-TO-PONDARIL}

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
both_viewable() { viewable "$about" && viewable "$MAIN_WINDOW"; }

e2e_under_window_manager || e2e_fail "minimising needs a window manager: set E2E_WINDOW_MANAGER=openbox"
e2e_start_x
e2e_start_program "$program"
e2e_wait_main_window
e2e_poll 30 e2e_seen_or_ended e2e_about_showing
about=$(e2e_about_window)
[ -n "$about" ] || e2e_fail "no About window came up"

# _MOTIF_WM_HINTS: flags, functions (minimise 0x8, maximise 0x10, all 0x1),
# decorations (minimise 0x20, maximise 0x40, all 0x1).
read -r _ functions decorations _ < <(xprop -id "$about" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ,)
[ -n "$functions" ] || e2e_fail "the About window sets no _MOTIF_WM_HINTS"
((!(functions & 0x19) && !(decorations & 0x61))) \
    || e2e_fail "the About window asks for minimise or maximise: functions $functions, decorations $decorations"
e2e_step "About window $about asks for no minimise or maximise button"

xdotool windowminimize "$about" || e2e_fail "xdotool could not minimise the About window"
e2e_poll 3 both_viewable || e2e_fail "the About window or the main window stayed minimised"
e2e_step "minimised, the About window came back with the main window"
e2e_poll 30 e2e_about_gone || e2e_fail "the About window did not close itself after coming back"
e2e_poll 10 e2e_main_window_active || e2e_fail "the main window was not active after the About window closed"
echo "PASS: the About window cannot be minimised out of sight while it is modal"
