#!/usr/bin/env bash
# Saving end to end: the real program under a private X server. Ctrl+S on the
# ruler page opens the save dialog; a name typed without ".png" is saved as a
# PNG with the ruler's true-scale resolution, at screen resolution and, with
# the dialog's second file type, at print resolution. The run keeps no
# setting: its home folder is left as it was found.
set -u
source "$(dirname "$0")/e2elib.sh"
program=${1:?usage: save_e2e.sh PATH-TO-PONDARIL}

picture_check() { python3 "$E2E_DIR/picture_check.py" "$@"; }

save_dialog_showing() { xdotool search --onlyvisible --name '^Save Picture As$' >/dev/null 2>&1; }
save_dialog_gone() { ! save_dialog_showing; }

# Ctrl+S, the name typed into the dialog, then `keys` before Return; waits
# until the dialog has gone and `file` exists.
save_through_dialog()
{
    local name=$1 file=$2; shift 2
    xdotool key --clearmodifiers ctrl+s
    e2e_poll 20 save_dialog_showing || e2e_fail "no save dialog within 20 s of Ctrl+S"
    # The dialog suggests a name: select it, so that typing replaces it.
    xdotool key ctrl+a
    xdotool type --delay 20 "$name"
    if (($#)); then xdotool key --delay 100 "$@"; fi
    xdotool key Return
    e2e_poll 20 save_dialog_gone || e2e_fail "the save dialog stayed open"
    # Without a window manager the keyboard may not come back by itself.
    e2e_refocus_main_window
    e2e_poll 20 test -s "$file" || e2e_fail "no file $file within 20 s of saving"
}

# The PNG in `file` is `width` x `height` and carries `pixels` per metre.
check_saved()
{
    local file=$1 width=$2 height=$3 pixels=$4
    [ "$(picture_check size "$file")" = "$width $height" ] \
        || e2e_fail "$file is $(picture_check size "$file"), not $width x $height"
    [ "$(picture_check phys "$file")" = "$pixels $pixels 1" ] \
        || e2e_fail "$file carries pHYs \"$(picture_check phys "$file")\", not $pixels pixels per metre"
    echo "ok: $(basename "$file"): $width x $height, $pixels pixels per metre"
}

# Every file and folder under `folder`, with its size and modification time.
folder_state() { find "$1" -printf '%p %s %T@\n' | sort; }

e2e_require_tools python3
e2e_start_x
home=$E2E_TMP/home
mkdir -p "$home/.config"
echo "an earlier file" >"$home/notes.txt"
folder_state "$home" >"$E2E_TMP/home.before"
# A desktop session has its message bus; without one, the bus library would
# start one and note it under ~/.dbus.
HOME=$home XDG_CONFIG_HOME= DBUS_SESSION_BUS_ADDRESS=unix:path=$E2E_TMP/no-bus e2e_start_program "$program"
e2e_wait_main_window
e2e_wait_until_input_ready

xdotool key --clearmodifiers alt+r
e2e_step "Ctrl+S saves the ruler at screen resolution"
save_through_dialog "$E2E_TMP/ruler" "$E2E_TMP/ruler.png"
check_saved "$E2E_TMP/ruler.png" 570 120 5400

e2e_step "Ctrl+S with the print file type saves the ruler at print resolution"
# From the name field, Tab reaches the file type list; Down picks print
# resolution and Shift+Tab returns to the name.
save_through_dialog "$E2E_TMP/ruler-print" "$E2E_TMP/ruler-print.png" Tab Down shift+Tab
check_saved "$E2E_TMP/ruler-print.png" 2280 480 21600

e2e_program_alive || e2e_fail "the program ended"

e2e_step "File > Exit leaves the home folder as it was"
e2e_open_file_menu
xdotool key x
e2e_wait_program_end 20 || e2e_fail "the program was still running 20 s after File > Exit"
folder_state "$home" >"$E2E_TMP/home.after"
diff "$E2E_TMP/home.before" "$E2E_TMP/home.after" >"$E2E_TMP/home.diff" \
    || e2e_fail "the run changed the home folder: $(cat "$E2E_TMP/home.diff")"
echo "ok: nothing written to the home folder"
echo "PASS: Ctrl+S saves the ruler as a PNG file at screen and print resolution, and the run keeps no setting"
