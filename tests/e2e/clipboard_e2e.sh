#!/usr/bin/env bash
# Clipboard end to end: the real program under a private X server. Ctrl+C on
# each page, a mouse drag and the pop-up menu put pictures on the X clipboard,
# read back by xclip as image/png and compared with what the screen shows;
# Ctrl+Shift+C puts the ruler there at print resolution.
set -u
source "$(dirname "$0")/e2elib.sh"
program=${1:?usage: clipboard_e2e.sh PATH-TO-PONDARIL}

picture_check() { python3 "$E2E_DIR/picture_check.py" "$@"; }

# True once the clipboard holds a picture of `width` x `height`, read into `file`.
clipboard_holds()
{
    local file=$1 width=$2 height=$3
    e2e_clipboard_png "$file" && [ "$(picture_check size "$file")" = "$width $height" ]
}

# Waits until the clipboard holds a picture of `width` x `height` in `file`.
await_clipboard()
{
    local file=$1 width=$2 height=$3
    e2e_poll 20 clipboard_holds "$@" \
        || e2e_fail "the clipboard held no $width x $height picture within 20 s (last read: $(picture_check size "$file" 2>/dev/null || echo none))"
}

# Prints where the picture in `file` shows on the screen, whole and unscaled.
shown_at() { e2e_capture_screen "$E2E_TMP/screen.ppm" && picture_check find "$1" "$E2E_TMP/screen.ppm"; }

# Whether the screen shows the picture in `file` with its top left corner at (x, y).
shown_there() { e2e_capture_screen "$E2E_TMP/screen.ppm" && picture_check at "$1" "$E2E_TMP/screen.ppm" "$2" "$3"; }
differs_there() { e2e_capture_screen "$E2E_TMP/screen.ppm" && ! picture_check at "$1" "$E2E_TMP/screen.ppm" "$2" "$3"; }

# Selects a page with its Alt shortcut, presses Ctrl+C, and checks that the
# clipboard holds a picture of the given size that the screen shows; where it
# shows goes to the file `name`.at.
copy_page()
{
    local name=$1 key=$2 width=$3 height=$4
    e2e_step "Alt+${key^^} and Ctrl+C copy the $name page"
    xdotool key --clearmodifiers "alt+$key" ctrl+c
    await_clipboard "$E2E_TMP/$name.png" "$width" "$height"
    # The page may still be painting when the copy is already on the clipboard.
    e2e_poll 20 shown_at "$E2E_TMP/$name.png" >"$E2E_TMP/$name.at" \
        || e2e_fail "the $name copy was not to be seen on the screen within 20 s"
    echo "ok: $name page copied, $width x $height, shown at $(cat "$E2E_TMP/$name.at")"
}

# The PNG in `file` carries `pixels` per metre both ways in its pHYs chunk.
check_resolution()
{
    local file=$1 pixels=$2 found
    found=$(picture_check phys "$file") || e2e_fail "$file has no pHYs chunk"
    [ "$found" = "$pixels $pixels 1" ] \
        || e2e_fail "$file carries pHYs \"$found\", not $pixels pixels per metre both ways"
    echo "ok: $(basename "$file") carries $pixels pixels per metre"
}

# The clipboard offers the picture as PNG and BMP, and in no format that cannot
# hold it whole (icons and cursors are 256 pixels at most).
check_targets()
{
    local targets
    targets=$(xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep '^image/' | sort | tr '\n' ' ')
    [ "$targets" = "image/bmp image/png " ] || e2e_fail "the clipboard offers the picture as: $targets"
    echo "ok: the picture is offered as $targets"
}

# Ctrl+Shift+C on the ruler page: four times as wide and high, four times the
# resolution of the true-scale ordinary copy (54 pixels to the centimetre).
copy_ruler_for_print()
{
    e2e_step "Alt+R and Ctrl+Shift+C copy the ruler at print resolution"
    xdotool key --clearmodifiers alt+r ctrl+shift+c
    await_clipboard "$E2E_TMP/ruler-print.png" 2280 480
    check_resolution "$E2E_TMP/ruler-print.png" 21600
    echo "ok: ruler copied for print, 2280 x 480"
}

# The middle rider stands at 5: its red outline spans columns 275 to 315.
check_middle_rider()
{
    local first last
    read -r first last < <(picture_check red-span "$E2E_TMP/balance.png" 110) \
        || e2e_fail "no red rider on row 110 of the balance copy"
    if ((first < 273 || first > 276 || last < 314 || last > 317)); then
        e2e_fail "the middle rider's outline spans columns $first to $last on row 110, not about 275 to 315"
    fi
    echo "ok: middle rider outline at columns $first to $last"
}

# A drag over the balance from (100, 30) to (160, 75) in the picture copies the
# 60 x 45 pixels under the frame.
check_drag()
{
    e2e_step "a drag over the balance copies the part it frames"
    xdotool mousemove $((left + 100)) $((top + 30)) mousedown 1
    xdotool mousemove $((left + 130)) $((top + 50)) mousemove $((left + 160)) $((top + 75)) mouseup 1
    await_clipboard "$E2E_TMP/drag.png" 60 45
    # The frame drawn during the drag goes once the window has repainted.
    e2e_poll 20 shown_there "$E2E_TMP/drag.png" $((left + 100)) $((top + 30)) \
        || e2e_fail "the dragged copy is not the framed part of the picture on the screen"
    echo "ok: drag copied 60 x 45 from (100, 30)"
}

# Another program's text on the clipboard survives a click, a one-pixel drag
# and a right-button click on the picture, none of which frames an area; the
# right button's release opens the pop-up menu, whose "Copy" copies the page.
check_empty_selections()
{
    local x=$((left + 300)) y=$((top + 150)) text="another program's text"
    e2e_step "a click, a one-pixel drag and a right-button click leave another program's text on the clipboard"
    # xclip goes into the background and serves the text until another client
    # takes the clipboard.
    printf '%s' "$text" | xclip -selection clipboard -i >/dev/null 2>&1
    e2e_poll 20 e2e_clipboard_holds_text "$text" || e2e_fail "xclip did not take the clipboard within 20 s"
    xdotool mousemove "$x" "$y" click 1
    xdotool mousedown 1 mousemove $((x + 1)) "$y" mouseup 1
    # The press is known to have arrived once the moved pointer drags a frame on
    # the screen; moving back to the press point leaves an empty selection.
    xdotool mousemove "$x" "$y" mousedown 3 mousemove $((x + 20)) $((y + 20))
    e2e_poll 20 differs_there "$E2E_TMP/balance.png" "$left" "$top" \
        || e2e_fail "no selection frame within 20 s of a right-button press and move"
    e2e_popup_menu_showing && e2e_fail "the pop-up menu opened at the press"
    xdotool mousemove "$x" "$y"
    e2e_poll 20 shown_there "$E2E_TMP/balance.png" "$left" "$top" \
        || e2e_fail "the selection frame did not shrink away within 20 s of moving back to the press point"
    e2e_popup_menu_showing && e2e_fail "the pop-up menu opened before the release"
    xdotool mouseup 3
    # The events arrive in order: with the menu open, the click and the
    # one-pixel drag have been handled too.
    e2e_poll 20 e2e_popup_menu_showing || e2e_fail "the pop-up menu did not open within 20 s of the release"
    e2e_clipboard_holds_text "$text" \
        || e2e_fail "the clipboard lost the other program's text to selections that framed nothing"
    xdotool key Down Return
    await_clipboard "$E2E_TMP/popup.png" 592 225
    echo "ok: the other program's text stayed through three empty selections; the pop-up menu's Copy copied the page"
}

e2e_require_tools xclip python3
e2e_start_x
e2e_start_program "$program"
e2e_wait_main_window
e2e_wait_until_input_ready

copy_page ruler r 570 120
check_resolution "$E2E_TMP/ruler.png" 5400
check_targets
copy_ruler_for_print
copy_page cylinder g 120 170
copy_page balance t 592 225
check_middle_rider
read -r left top <"$E2E_TMP/balance.at"
check_drag
check_empty_selections

e2e_program_alive || e2e_fail "the program ended"
echo "PASS: Ctrl+C on every page, a drag and the pop-up menu copy what the screen shows; Ctrl+Shift+C copies for print"
