#!/usr/bin/env bash
# The main window on a screen of the size and scale given. Under a window
# manager (E2E_WINDOW_MANAGER=openbox) its frame must lie on the screen; on
# the bare X server the window itself. Where the screen holds the window, the
# window is the one a large screen shows, to the pixel. Where it does not,
# the pages scroll inside it: scrolled to the top, the window's upper half is
# the large screen's, and scrolled to the end, its lower half is the large
# screen's lower half, the last row of controls and the status bar with it
# (scrolled_window.py).
# small_screen_e2e.sh PATH-TO-PONDARIL WIDTHxHEIGHT SCALE
set -u
source "$(dirname "$0")/e2elib.sh"
program=${1:?usage: small_screen_e2e.sh PATH-TO-PONDARIL WIDTHxHEIGHT SCALE}
screen=${2:?the size of the screen, such as 800x600}
scale=${3:?the scale factor, such as 1.25}
export QT_SCALE_FACTOR=$scale

# The frame's extents (left right top bottom) once the window manager has framed the window.
frame_extents() { xprop -id "$MAIN_WINDOW" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,; }
framed() { [ -n "$(frame_extents)" ]; }

# Starts the program on a screen of `size` and waits until it takes input;
# its window's rectangle is then in X Y W H, its frame's in LEFT RIGHT TOP BOTTOM.
start_on_screen()
{
    E2E_SCREEN="$1x24"
    e2e_start_x
    e2e_start_program "$program"
    e2e_wait_main_window
    e2e_wait_until_input_ready
    LEFT=0 RIGHT=0 TOP=0 BOTTOM=0
    if e2e_under_window_manager; then
        e2e_poll 10 framed || e2e_fail "the window manager set no frame extents on the main window"
        read -r LEFT RIGHT TOP BOTTOM < <(frame_extents)
    fi
    read -r X Y W H < <(e2e_window_rectangle "$MAIN_WINDOW")
}

same_pictures() { [ "$(e2e_pixels_differing "$1" "$2")" = 0 ]; }

e2e_step "the window on a screen that holds it, at scale $scale"
start_on_screen 3000x2000
e2e_capture_main_window "$E2E_TMP/large.png" || e2e_fail "could not capture the main window"
large_w=$W large_h=$H
e2e_stop_x

e2e_step "the window on a $screen screen at scale $scale"
start_on_screen "$screen"
screen_w=${screen%x*} screen_h=${screen#*x}
e2e_step "main window at $X,$Y ${W}x$H in a frame of $LEFT $RIGHT $TOP $BOTTOM px, natural size ${large_w}x$large_h"
((X - LEFT >= 0 && Y - TOP >= 0)) || e2e_fail "the frame's top-left corner ($((X - LEFT)), $((Y - TOP))) lies off the screen"
((X + W + RIGHT <= screen_w && Y + H + BOTTOM <= screen_h)) \
    || e2e_fail "the frame's bottom-right corner ($((X + W + RIGHT)), $((Y + H + BOTTOM))) lies off the $screen screen"
e2e_capture_main_window "$E2E_TMP/top.png" || e2e_fail "could not capture the main window"

if ((W == large_w && H == large_h)); then
    same_pictures "$E2E_TMP/large.png" "$E2E_TMP/top.png" \
        || e2e_fail "the window fits the screen but differs from the large screen's in $(e2e_pixels_differing "$E2E_TMP/large.png" "$E2E_TMP/top.png") pixels"
    echo "PASS: on a $screen screen at scale $scale the window fits, and is the large screen's to the pixel"
    exit 0
fi

((W >= large_w || H >= large_h)) || e2e_fail "the window shrank both ways (${W}x$H): the pages would scroll both ways"
((H < large_h)) || e2e_fail "the window is ${W}x$H, no lower than its natural ${large_w}x$large_h on a $screen screen"
compare_with_natural()
{
    /usr/bin/python3 "$E2E_DIR/scrolled_window.py" "$1" "$E2E_TMP/large.png" "$2" "$scale" >"$E2E_TMP/difference.txt"
}
compare_with_natural upper "$E2E_TMP/top.png" \
    || e2e_fail "scrolled to the top, the window's upper half is not the large screen's: $(cat "$E2E_TMP/difference.txt")"

e2e_step "the mouse wheel over the picture scrolls the pages to their end"
scrolled_to_end() { e2e_capture_main_window "$E2E_TMP/end.png" && compare_with_natural lower "$E2E_TMP/end.png"; }
# The balance page's picture spans the page's top; the wheel has no control there to turn.
xdotool mousemove --window "$MAIN_WINDOW" $((W / 2)) $((H / 3)) click --repeat 40 --delay 20 5
e2e_poll 10 scrolled_to_end \
    || e2e_fail "scrolled to the end, the window's lower half is not the large screen's: $(cat "$E2E_TMP/difference.txt")"
echo "PASS: on a $screen screen at scale $scale the window and its frame lie on the screen, and its pages scroll to their end"
