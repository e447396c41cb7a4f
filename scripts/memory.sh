#!/usr/bin/env bash
# Memory survey: scripts/memory.sh [PROGRAM] starts the program (default
# build/src/app/pondaril, the Release build) on the same private desktop as the
# soak and uses one thing after another: first once, then 20 times more. After
# each it prints the resident memory, split into what the process wrote itself
# (anonymous), what it mapped from files (libraries' code, fonts) and the X
# server's shared pictures of its windows. A step that only the first use takes
# is a cache or code loaded once; a step that every repeat takes again grows
# without bound.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath -m "${1:-$root/build/src/app/pondaril}")
source "$root/tests/e2e/e2elib.sh"
source "$root/scripts/desktoplib.sh"

# "total anonymous file shared" in MB, from the kernel's account of the process.
memory_row()
{
    awk '/^(VmRSS|RssAnon|RssFile|RssShmem):/ { printf "%8.1f", $2 / 1024 }' "/proc/$PONDARIL_PID/status"
}

report()
{
    sleep 1 # the program settles: repaints, clipboard requests
    printf '%-36s%s\n' "$1" "$(memory_row)"
}

# Runs `action...` once and then 20 times more, reporting after each round.
survey()
{
    local name=$1 i; shift
    "$@"
    report "$name, first"
    for i in $(seq 20); do "$@"; done
    report "$name, 20 more"
}

settle() { sleep 0.3; }

switch_pages() { xdotool key alt+r; settle; xdotool key alt+g; settle; xdotool key alt+t; settle; }

copy_and_paste()
{
    local page
    for page in r g t; do
        xdotool key "alt+$page" ctrl+c
        settle
        timeout 5 xclip -selection clipboard -t image/png -o >/dev/null 2>&1
    done
}

copy_for_print_and_paste()
{
    local page
    for page in r g t; do
        xdotool key "alt+$page" ctrl+shift+c
        settle
        timeout 5 xclip -selection clipboard -t image/png -o >/dev/null 2>&1
    done
}

drag_on_picture()
{
    xdotool mousemove --window "$MAIN_WINDOW" 100 120 mousedown 1 mousemove_relative 150 80 \
        mousemove_relative 300 300 mouseup 1
    settle
}

pop_up_menu()
{
    xdotool mousemove --window "$MAIN_WINDOW" 120 120 mousedown 3 mouseup 3
    settle
    xdotool key Escape
    settle
}

# The cylinder page's Font button, and the dialog closed again.
font_dialog()
{
    click_font_button
    e2e_poll 10 e2e_seen_or_ended other_window_open || e2e_fail "the Font button opened no dialog"
    close_others
    e2e_poll 10 no_other_window || e2e_fail "the font dialog did not close"
}

about_window_cycle()
{
    open_about
    e2e_poll 10 about_showing || e2e_fail "the About menu opened no About window"
    xwindow close "$(about_window)"
    e2e_poll 10 no_other_window || e2e_fail "the About window did not close"
}

viewer_cycle()
{
    open_about
    e2e_poll 10 about_showing || e2e_fail "the About menu opened no About window"
    settle
    click_licence_text
    e2e_poll 10 viewer_showing || e2e_fail "the licence text opened no viewer"
    close_others
    e2e_poll 10 no_viewer || e2e_fail "the viewer did not close"
    close_others
    e2e_poll 10 no_other_window || e2e_fail "the About window did not close"
}

other_window_open() { [ -n "$(other_windows)" ]; }
no_other_window() { ! other_window_open; }
viewer_showing() { xdotool search --maxdepth 2 --onlyvisible --name '^License Agreement$' >/dev/null 2>&1; }
no_viewer() { ! viewer_showing; }

e2e_require_tools xclip
desktop_start "$program"
printf '%-36s%8s%8s%8s%8s\n' "resident memory (MB) after" total anon file shared
report "start-up"
for round in 1 2; do
    echo "round $round"
    survey "page switches" switch_pages
    survey "copies, read by a client" copy_and_paste
    survey "copies for print, read" copy_for_print_and_paste
    survey "drags" drag_on_picture
    survey "pop-up menu" pop_up_menu
    survey "font dialog" font_dialog
    survey "About window" about_window_cycle
    survey "licence viewer" viewer_cycle
done
xwindow close "$MAIN_WINDOW"
e2e_wait_program_end 30 || e2e_fail "the program did not end when its window was closed"
