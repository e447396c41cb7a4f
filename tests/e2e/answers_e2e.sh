#!/usr/bin/env bash
# Answer keys end to end: the real program under a private X server. On each
# page Ctrl+Shift+A puts the key to the picture, with the range to accept, on
# the X clipboard as plain text alone, and F5 sets a new reading, so that the next Ctrl+C copies a
# different picture. Everything is read back by xclip.
set -u
source "$(dirname "$0")/e2elib.sh"
program=${1:?usage: answers_e2e.sh PATH-TO-PONDARIL}

# Reads the clipboard's plain text into `file`; fails while it holds none.
clipboard_text() { xclip -selection clipboard -t text/plain -o >"$1" 2>/dev/null; }

clipboard_text_is() { clipboard_text "$E2E_TMP/answer.txt" && [ "$(cat "$E2E_TMP/answer.txt")" = "$1" ]; }
clipboard_text_matches() { clipboard_text "$E2E_TMP/answer.txt" && grep -Eqx "$1" "$E2E_TMP/answer.txt"; }

# True once the clipboard holds a picture, read into `file`, that differs from `earlier`.
clipboard_picture_differs()
{
    local earlier=$1 file=$2 differing
    e2e_clipboard_png "$file" || return 1
    differing=$(e2e_pixels_differing "$earlier" "$file")
    [ "$differing" != 0 ]
}

last_text() { cat "$E2E_TMP/answer.txt" 2>/dev/null || echo none; }

# Ctrl+Shift+A on the page showing: waits for `expected` (a whole text, or an
# extended regular expression with `matching`), and for nothing but text.
expect_answer()
{
    local how=$1 expected=$2 targets
    xdotool key --clearmodifiers ctrl+shift+a
    if [ "$how" = exactly ]; then
        e2e_poll 20 clipboard_text_is "$expected" \
            || e2e_fail "Ctrl+Shift+A: the clipboard's text was not \"$expected\" within 20 s (last read: $(last_text))"
    else
        e2e_poll 20 clipboard_text_matches "$expected" \
            || e2e_fail "Ctrl+Shift+A: the clipboard's text did not match $expected within 20 s (last read: $(last_text))"
    fi
    targets=$(xclip -selection clipboard -t TARGETS -o 2>/dev/null)
    if grep -q '^image/' <<<"$targets"; then
        e2e_fail "Ctrl+Shift+A left a picture on the clipboard beside the text (targets: ${targets//$'\n'/ })"
    fi
    echo "ok: Ctrl+Shift+A copied \"$(last_text)\""
}

# On the page of Alt+`key`: the start-up answer, a copy of the picture, then
# F5 and a copy that must differ, and the new answer in the page's form.
check_page()
{
    local name=$1 key=$2 answer=$3 form=$4
    e2e_step "Alt+${key^^}: the $name page's answer, then F5"
    xdotool key --clearmodifiers "alt+$key"
    expect_answer exactly "$answer"
    xdotool key --clearmodifiers ctrl+c
    e2e_poll 20 e2e_clipboard_png "$E2E_TMP/$name-before.png" \
        || e2e_fail "Ctrl+C put no picture of the $name page on the clipboard within 20 s"
    xdotool key --clearmodifiers F5 ctrl+c
    e2e_poll 20 clipboard_picture_differs "$E2E_TMP/$name-before.png" "$E2E_TMP/$name-after.png" \
        || e2e_fail "after F5, Ctrl+C did not copy a different $name picture within 20 s"
    echo "ok: F5 changed the $name picture that Ctrl+C copies"
    expect_answer matching "$form"
}

e2e_require_tools xclip
e2e_start_x
e2e_start_program "$program"
e2e_wait_main_window
e2e_wait_until_input_ready

tenth='-?[0-9]+\.[0-9]'
hundredth='-?[0-9]+\.[0-9]{2}'
check_page ruler r "Marker reads 36.1 mm (accept 35.9 to 36.3)" "Marker reads $tenth mm \\(accept $tenth to $tenth\\)"
check_page cylinder g "Liquid level reads 32.9 mL (accept 32.8 to 33.0)" \
    "Liquid level reads $tenth mL \\(accept $tenth to $tenth\\)"
check_page balance t "Balance reads 50.00 g (accept 49.98 to 50.02)" \
    "Balance reads $hundredth g \\(accept $hundredth to $hundredth\\)"

e2e_program_alive || e2e_fail "the program ended"
echo "PASS: on every page Ctrl+Shift+A copies the key as text and F5 changes the picture"
