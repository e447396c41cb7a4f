#!/usr/bin/env bash
# Worksheets end to end: the real program under a private X server. File >
# Make Worksheet... opens the dialog; Save PDF... and a name typed into its
# file dialog write a PDF that poppler reads, with the sheet and its key.
set -u
source "$(dirname "$0")/e2elib.sh"
program=${1:?usage: worksheet_e2e.sh PATH-TO-PONDARIL}

showing() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
worksheet_dialog_showing() { showing 'Make Worksheet'; }
worksheet_dialog_gone() { ! worksheet_dialog_showing; }
pdf_dialog_showing() { showing 'Save PDF'; }
pdf_dialog_gone() { ! pdf_dialog_showing; }

e2e_require_tools pdfinfo pdftotext
e2e_start_x
e2e_start_program "$program"
e2e_wait_main_window
e2e_wait_until_input_ready

e2e_step "File > Make Worksheet... opens the dialog"
e2e_open_file_menu
xdotool key w
e2e_poll 20 worksheet_dialog_showing || e2e_fail "no worksheet dialog within 20 s of File > Make Worksheet..."

e2e_step "Save PDF... writes the sheet"
xdotool key --clearmodifiers alt+s
e2e_poll 20 pdf_dialog_showing || e2e_fail "no Save PDF dialog within 20 s of Alt+S"
xdotool key ctrl+a
xdotool type --delay 20 "$E2E_TMP/sheet"
xdotool key Return
e2e_poll 20 pdf_dialog_gone || e2e_fail "the Save PDF dialog stayed open"
e2e_poll 20 test -s "$E2E_TMP/sheet.pdf" || e2e_fail "no file $E2E_TMP/sheet.pdf within 20 s of saving"
pages=$(pdfinfo "$E2E_TMP/sheet.pdf" | sed -n 's/^Pages: *//p')
[ "${pages:-0}" -ge 2 ] || e2e_fail "$E2E_TMP/sheet.pdf has ${pages:-no} pages, not the sheet and its key"
text=$(pdftotext "$E2E_TMP/sheet.pdf" -)
for expected in "Reading Instruments" "Answer Key" "4. " "Page $pages of $pages" "accept"; do
    grep -qF -- "$expected" <<<"$text" || e2e_fail "the sheet lacks \"$expected\""
done
echo "ok: a PDF of $pages pages with the balance's four exercises and their key"

e2e_step "Escape closes the dialog"
xdotool key Escape
e2e_poll 20 worksheet_dialog_gone || e2e_fail "the worksheet dialog stayed open after Escape"
e2e_program_alive || e2e_fail "the program ended"
echo "PASS: File > Make Worksheet... saves a PDF that poppler reads"
