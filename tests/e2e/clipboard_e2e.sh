#!/bin/bash
# The real program under Xvfb: Ctrl+C on each page and one mouse drag put
# pictures on the X clipboard, read back by xclip as image/png and compared
# with what the window shows on the screen.
#
# Usage: clipboard_e2e.sh PATH-TO-PONDARIL
set -euo pipefail

for tool in Xvfb xdotool xclip import python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

program=$(realpath "${1:?usage: clipboard_e2e.sh PATH-TO-PONDARIL}")
check="python3 $(dirname "$(realpath "$0")")/picture_check.py"
work=$(mktemp -d)
app="" xvfb=""

cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the command every 0.1 s until it succeeds, for at most $1 seconds.
within() {
    local tries=$(( $1 * 10 ))
    shift
    for (( ; tries > 0; tries-- )); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# The visible top-level windows captioned "Pondaril": the main window and,
# while it is up, the About window.
pondaril_windows() {
    xdotool search --onlyvisible --name '^Pondaril$' 2>/dev/null || true
}

window_width() {
    xdotool getwindowgeometry --shell "$1" | sed -n 's/^WIDTH=//p'
}

find_main_window() {
    local id
    for id in $(pondaril_windows); do
        if [ "$(window_width "$id")" = 623 ]; then
            main=$id
            return 0
        fi
    done
    return 1
}

# A window of the program beyond the main window: the About window or a pop-up menu.
second_window_up() {
    [ "$(xdotool search --onlyvisible --classname pondaril 2>/dev/null | wc -l)" -gt 1 ]
}

one_window_left() {
    ! second_window_up
}

# Gives the main window the keyboard, letting the About window that its first
# activation brings up close itself first.
focus_main_window() {
    xdotool mousemove --window "$main" 200 10 windowfocus --sync "$main"
    if within 2 second_window_up; then
        within 8 one_window_left || fail "the About window did not close"
        xdotool windowfocus --sync "$main"
    fi
}

# Reads the clipboard as PNG into $1 once it holds a picture of $2 x $3 pixels.
clipboard_holds() {
    xclip -selection clipboard -t image/png -o >"$1" 2>/dev/null && [ "$($check size "$1")" = "$2 $3" ]
}

await_clipboard() {
    within 3 clipboard_holds "$@" || fail "clipboard does not hold a $2 x $3 picture (last read: $($check size "$1" 2>/dev/null || echo none))"
}

screenshot() {
    import -silent -window root -depth 8 "ppm:$work/screen.ppm"
}

# Prints where the picture $1 shows on the screen, retrying while the window repaints.
shown_at() {
    screenshot && $check find "$1" "$work/screen.ppm" 2>/dev/null
}

# Selects a page with its Alt shortcut, presses Ctrl+C, and checks that the
# clipboard holds a picture of the given size that the screen shows.
copy_page() {
    local name=$1 key=$2 width=$3 height=$4
    xdotool key --clearmodifiers "alt+$key"
    xdotool key --clearmodifiers ctrl+c
    await_clipboard "$work/$name.png" "$width" "$height"
    within 3 shown_at "$work/$name.png" >"$work/$name.at" || fail "the $name copy is not the picture on the screen"
    echo "ok: $name page copied, $width x $height, shown at $(cat "$work/$name.at")"
}

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
within 5 test -s "$work/display" || fail "Xvfb did not start"
display=$(cat "$work/display")
export DISPLAY=":$display"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

"$program" >"$work/program.log" 2>&1 &
app=$!
within 10 find_main_window || fail "the main window did not come up"
focus_main_window

copy_page ruler r 570 120
copy_page cylinder g 120 170
copy_page balance t 592 225

# The middle rider at 5: its red outline spans columns 275 to 315.
read -r first last < <($check red-span "$work/balance.png" 110) || fail "no red rider on row 110 of the balance copy"
if [ "$first" -lt 273 ] || [ "$first" -gt 276 ] || [ "$last" -lt 314 ] || [ "$last" -gt 317 ]; then
    fail "the middle rider's outline spans columns $first to $last on row 110"
fi
echo "ok: middle rider outline at columns $first to $last"

# A drag over the balance from (100, 30) to (160, 75) in the picture copies
# the 60 x 45 pixels under the frame.
read -r left top <"$work/balance.at"
xdotool mousemove $((left + 100)) $((top + 30)) mousedown 1
xdotool mousemove $((left + 130)) $((top + 50)) mousemove $((left + 160)) $((top + 75)) mouseup 1
await_clipboard "$work/drag.png" 60 45
screenshot
$check at "$work/drag.png" "$work/screen.ppm" $((left + 100)) $((top + 30)) ||
    fail "the dragged copy is not the framed part of the picture"
echo "ok: drag copied 60 x 45 from (100, 30)"

# A right-button click copies its empty selection, which empties the
# clipboard, and only then opens the pop-up menu; its "Copy" copies the page.
xdotool mousemove $((left + 300)) $((top + 150)) mousedown 3
sleep 0.3
second_window_up && fail "the pop-up menu opened at the press"
xdotool mouseup 3
within 3 second_window_up || fail "the pop-up menu did not open at the release"
xclip -selection clipboard -t TARGETS -o >/dev/null 2>&1 && fail "the clipboard is not empty after a right-button click"
xdotool key Down Return
await_clipboard "$work/popup.png" 592 225
echo "ok: right-button click emptied the clipboard, then the pop-up menu's Copy copied the page"

kill -0 "$app" 2>/dev/null || fail "the program ended"
echo "PASS"
