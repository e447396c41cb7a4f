#!/usr/bin/env bash
# The file dialog never reads a file to judge its type: the real program
# under a private X server. In Save Picture As, typing /proc/ (as root it
# holds /proc/kmsg, whose read waits for the kernel's next message) and then
# a folder holding a pipe and files without a suffix lists them for
# completion; no file there is opened, and the dialog, and then the window,
# keep answering the keyboard.
set -u
source "$(dirname "$0")/e2elib.sh"
program=${1:?usage: filedialog_e2e.sh PATH-TO-PONDARIL}

save_dialog_showing() { xdotool search --onlyvisible --name '^Save Picture As$' >/dev/null 2>&1; }
save_dialog_gone() { ! save_dialog_showing; }

# Types `path` into the dialog's name, lets the completion list the folder,
# and closes the dialog with Escape (the first closes the completion's
# list): a window blocked in a read would never close it.
type_and_close()
{
    local path=$1
    xdotool key --clearmodifiers ctrl+s
    e2e_poll 20 save_dialog_showing || e2e_fail "no save dialog within 20 s of Ctrl+S"
    xdotool key ctrl+a
    xdotool type --delay 50 "$path"
    sleep 2
    local presses
    for presses in 1 2 3; do
        xdotool key Escape
        e2e_poll 5 save_dialog_gone && break
    done
    save_dialog_gone || e2e_fail "the save dialog did not answer Escape within 15 s of typing $path"
    e2e_refocus_main_window
    echo "ok: the dialog answered after $path was typed"
}

e2e_require_tools python3 mkfifo
pipes=$E2E_TMP/pipes
mkdir "$pipes"
mkfifo "$pipes/pipe"
echo "a note" >"$pipes/notes"
printf '\x89PNG\r\n\x1a\n' >"$pipes/picture"
python3 "$E2E_DIR/opened_files.py" "$pipes" "$E2E_TMP/opened" &
watcher=$!
trap 'kill "$watcher" 2>/dev/null; e2e_cleanup' EXIT
e2e_poll 10 test -e "$E2E_TMP/opened" || e2e_fail "the watch of $pipes did not start"

e2e_start_x
e2e_start_program "$program"
e2e_wait_main_window
e2e_wait_until_input_ready

e2e_step "Save Picture As, /proc/ typed"
type_and_close /proc/
e2e_step "Save Picture As, the pipe's folder typed"
type_and_close "$pipes/"
e2e_step "Save Picture As, the pipe's name begun"
type_and_close "$pipes/p"

[ -s "$E2E_TMP/opened" ] && e2e_fail "the dialog opened files to judge them: $(sort -u "$E2E_TMP/opened" | tr '\n' ' ')"
echo "ok: no file in $pipes was opened"

e2e_step "File > Exit still ends the program"
e2e_open_file_menu
xdotool key x
e2e_wait_program_end 20 || e2e_fail "the program was still running 20 s after File > Exit"
echo "PASS: the file dialog judges files by their names and keeps answering in /proc and beside a pipe"
