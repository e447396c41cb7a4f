#!/usr/bin/env bash
# The main window on a screen too small for it: on the bare X server the
# program's own placement must keep its menu on the screen; under a window
# manager (E2E_WINDOW_MANAGER=openbox) its frame and title bar must be on it too.
# small_screen_e2e.sh PATH-TO-PONDARIL WIDTHxHEIGHT SCALE
set -u
source "$(dirname "$0")/e2elib.sh"
program=${1:?usage: small_screen_e2e.sh PATH-TO-PONDARIL WIDTHxHEIGHT SCALE}
screen=${2:?the size of the screen, such as 800x600}
scale=${3:?the scale factor, such as 1.25}

E2E_SCREEN="${screen}x24"
export QT_SCALE_FACTOR=$scale
e2e_start_x
e2e_start_program "$program"
e2e_wait_main_window

# The frame's extents (left right top bottom) once the window manager has framed the window.
frame_extents() { xprop -id "$MAIN_WINDOW" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,; }
framed() { [ -n "$(frame_extents)" ]; }
left=0 top=0
if e2e_under_window_manager; then
    e2e_poll 10 framed || e2e_fail "the window manager set no frame extents on the main window"
    read -r left _ top _ < <(frame_extents)
fi
read -r x y w h < <(e2e_window_rectangle "$MAIN_WINDOW")
screen_width=${screen%x*}
e2e_step "main window at $x,$y ${w}x$h in a frame of $left px left and $top px above, screen $screen at scale $scale"

((x - left >= 0 && y - top >= 0)) || e2e_fail "the frame's top-left corner ($((x - left)), $((y - top))) lies off the screen"
# The menu bar is the client's top row, and its File menu its left end.
((y >= 0 && y < ${screen#*x} && x >= 0 && x < screen_width)) || e2e_fail "the menu's corner ($x, $y) lies off the screen"
echo "PASS: on a $screen screen at scale $scale the title bar and menu are on the screen"
