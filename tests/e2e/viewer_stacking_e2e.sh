#!/usr/bin/env bash
# The agreement viewer under a real window manager (openbox): opened from the
# About window, which stays on top of other windows, the viewer must stack
# above it, so that its Ok button is the topmost window where it shows and a
# click on it closes the viewer.
set -u
source "$(dirname "$0")/e2elib.sh"
program=${1:?usage: viewer_stacking_e2e.sh PATH-TO-PONDARIL}
OPENBOX_PID=
trap '[ -n "$OPENBOX_PID" ] && kill "$OPENBOX_PID" 2>/dev/null; e2e_cleanup' EXIT

# True once a window manager has announced itself on the root window.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

viewer_window() { xdotool search --onlyvisible --name '^License Agreement$' 2>/dev/null | head -n 1; }
viewer_showing() { [ -n "$(viewer_window)" ]; }
viewer_gone() { ! viewer_showing; }

# The position of window `id` in the window manager's stacking order, bottom
# first; empty if it is not listed.
stacking_position()
{
    local id hex
    hex=$(printf '0x%x' "$1")
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g' | grep -nx "$hex" | cut -d: -f1
}

# True if window `outer` is window `inner` or holds it, as a window manager's
# frame holds its client.
window_holds()
{
    local outer=$1 inner=$2
    [ "$outer" = "$inner" ] || xwininfo -tree -id "$outer" 2>/dev/null | grep -q "$(printf '0x%x ' "$inner")"
}

# The absolute top-left corner of window `id` as "X Y".
window_origin()
{
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'
}

e2e_require_tools openbox xprop
e2e_start_x
openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
OPENBOX_PID=$!
e2e_poll 20 wm_running || e2e_fail "openbox did not announce itself within 20 s: $(tail -n 5 "$E2E_TMP/openbox.log")"
e2e_step "openbox runs"

e2e_start_program "$program"
e2e_wait_main_window
e2e_poll 30 e2e_seen_or_ended e2e_about_showing
about=$(e2e_about_window)
[ -n "$about" ] || e2e_fail "no About window came up"
e2e_step "About window $about is up; opening the agreement viewer from its link"

# "View License Agreement" lies at (14, 247) in the About window; the viewer
# must open within the About window's four seconds.
xdotool mousemove --window "$about" 44 255 click 1
e2e_poll 10 viewer_showing || e2e_fail "no window titled \"License Agreement\" came up after a click on the link"
viewer=$(viewer_window)
e2e_step "agreement viewer $viewer is up"

# Let the window manager settle the stacking of the new window.
sleep 1
viewer_at=$(stacking_position "$viewer")
about_at=$(stacking_position "$about")
[ -n "$viewer_at" ] && [ -n "$about_at" ] || e2e_fail "the window manager does not list both windows in its stacking order"
((viewer_at > about_at)) || e2e_fail "the viewer stacks below the About window ($viewer_at, $about_at from the bottom)"

# The Ok button is 89 x 33 at (184, 248) in the viewer: its centre is (228, 264).
read -r x y < <(window_origin "$viewer")
ok_x=$((x + 228)) ok_y=$((y + 264))
xdotool mousemove "$ok_x" "$ok_y"
eval "$(xdotool getmouselocation --shell)"
window_holds "$WINDOW" "$viewer" || e2e_fail "the window at the viewer's Ok button ($ok_x, $ok_y) is $WINDOW, not the viewer $viewer"
e2e_step "the viewer's Ok button is the topmost window at ($ok_x, $ok_y)"

xdotool click 1
e2e_poll 10 viewer_gone || e2e_fail "a click on the viewer's Ok button did not close it"
e2e_program_alive || e2e_fail "the program ended when the viewer closed"
echo "PASS: the agreement viewer stacks above the About window, and its Ok button takes the click"
