#!/usr/bin/env bash
# The agreement viewer under a real window manager (run with
# E2E_WINDOW_MANAGER=openbox): opened from the About window, which stays on
# top of other windows, the viewer must stack above it, so that its Ok button
# is the topmost window where it shows and a click on it closes the viewer.
set -u
source "$(dirname "$0")/e2elib.sh"
program=${1:?usage: viewer_stacking_e2e.sh PATH-TO-PONDARIL}

viewer_window() { xdotool search --onlyvisible --name '^License Agreement$' 2>/dev/null | head -n 1; }
viewer_showing() { [ -n "$(viewer_window)" ]; }
viewer_gone() { ! viewer_showing; }

# True if window `outer` is window `inner` or holds it, as a window manager's
# frame holds its client.
window_holds()
{
    local outer=$1 inner=$2
    [ "$outer" = "$inner" ] || xwininfo -tree -id "$outer" 2>/dev/null | grep -q "$(printf '0x%x ' "$inner")"
}

e2e_under_window_manager || e2e_fail "the stacking of windows needs a window manager: set E2E_WINDOW_MANAGER=openbox"
e2e_start_x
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

# Both windows listed, the viewer above the About window.
viewer_above_about()
{
    local order viewer_at about_at
    order=$(e2e_stacking_order)
    viewer_at=$(grep -nx "$viewer" <<<"$order" | cut -d: -f1)
    about_at=$(grep -nx "$about" <<<"$order" | cut -d: -f1)
    [ -n "$viewer_at" ] && [ -n "$about_at" ] && ((viewer_at > about_at))
}
e2e_poll 5 viewer_above_about \
    || e2e_fail "the viewer does not stack above the About window: $(e2e_stacking_order | tr '\n' ' ')(viewer $viewer, About $about)"

# The Ok button is 89 x 33 at (184, 248) in the viewer: its centre is (228, 264).
read -r x y _ < <(e2e_window_rectangle "$viewer")
ok_x=$((x + 228)) ok_y=$((y + 264))
xdotool mousemove "$ok_x" "$ok_y"
eval "$(xdotool getmouselocation --shell)"
window_holds "$WINDOW" "$viewer" \
    || e2e_fail "the window at the viewer's Ok button ($ok_x, $ok_y) is $WINDOW, which does not hold the viewer $viewer"
e2e_step "the viewer's Ok button is the topmost window at ($ok_x, $ok_y)"

xdotool click 1
e2e_poll 10 viewer_gone || e2e_fail "a click on the viewer's Ok button did not close it"
e2e_program_alive || e2e_fail "the program ended when the viewer closed"
echo "PASS: the agreement viewer stacks above the About window, and its Ok button takes the click"
