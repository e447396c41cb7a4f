#!/usr/bin/env bash
# What a screen reader finds of the program over AT-SPI, on a private session
# bus: every control named by its caption, not by its value, and heard by its
# value (a list by its choice, a bar as its caption or its picture says it,
# with the unit); no hidden button; every picture an image named for its
# instrument and described by its reading from the start; the licence opened
# from the keyboard, through a link, and read as text; the worksheet dialog's
# controls named by their labels.
set -u
source "$(dirname "$0")/e2elib.sh"
program=${1:?usage: atspi_e2e.sh PATH-TO-PONDARIL}

# A session bus of the test's own, with the accessibility bus on it.
e2e_run_in_session_bus "$@"
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || e2e_fail "python3-pyatspi is not installed (scripts/setup.sh installs it)"

e2e_start_x
e2e_start_accessibility_bus
e2e_start_program "$program"
e2e_wait_main_window
e2e_wait_until_input_ready

# The tree: ROLE, NAME, VALUE, TEXT, DESCRIPTION and STATES, tab-separated.
tree=$E2E_TMP/tree.txt
listed() { "$python" "$E2E_DIR/atspi_tree.py" "Pondaril Create" >"$tree" 2>>"$E2E_TMP/atspi.log" && grep -q 'scroll bar' "$tree"; }
e2e_poll 20 listed || e2e_fail "no accessible tree of \"Pondaril Create\" on the bus: $(tail -n 5 "$E2E_TMP/atspi.log")"
fail_with_tree() { e2e_fail "$1; the tree:"$'\n'"$(cat "$tree")"; }

# has ROLE NAME [VALUE [TEXT [DESCRIPTION [STATES]]]]: a line of the tree
# with these fields, each a Perl pattern.
has()
{
    local pattern="^\s*$1\t$2" field
    for field in "${@:3}"; do pattern+="\t$field"; done
    grep -qP "$pattern(\t|\$)" "$tree"
}
expect()
{
    has "$@" || fail_with_tree "no $1 named \"$2\"$([ $# -gt 2 ] && printf ' with %q' "${@:3}")"
}
# Waits for a line, as the tree follows a key only after a moment.
await() { local args=("$@"); redone() { listed && has "${args[@]}"; }; e2e_poll 10 redone || expect "$@"; }

# Every control has a name that is not its value: lists and scroll bars have a
# value and a text too, and no button is named by an internal name.
check_controls()
{
    local offending
    offending=$(awk -F'\t' '
        { role = $1; sub(/^ +/, "", role) }
        role ~ /^(push button|check box|radio button|combo box|scroll bar|spin button|text|link|page tab|image)$/ {
            if ($2 == "" || $2 == $4 || $2 ~ /^[0-9]/) print
            else if ((role == "combo box" || role == "scroll bar") && ($3 == "" && $4 == "")) print
            else if (role == "push button" && $2 ~ /^[a-z]+$/) print
        }' "$tree")
    [ -z "$offending" ] || fail_with_tree "unnamed, valueless or internally named controls:"$'\n'"$offending"
}

e2e_step "every page's controls are named and heard by their values"
check_controls
for internal in plotrbt cdrawbt plottbbt tdrawbt caldrawbt return; do
    ! grep -qP "\t$internal\t" "$tree" || fail_with_tree "the hidden button \"$internal\" is in the tree"
done
# The lists' choices, as their texts.
expect 'combo box' 'Scale Increment' '' 10
expect 'combo box' 'Marker Style' '' Line
expect 'combo box' 'Numbered From' '' Top
expect 'combo box' 'Instrument' '' Cylinder
expect 'combo box' 'Degrees per Division' '' 2
expect 'combo box' 'Liquid' '' 'Red \(alcohol\)'
expect 'combo box' 'Least Count' '' '0\.1 mm \(10 divisions over 9 mm\)'
# A bar whose caption is its position says that; one that moves a mark says
# what the picture reads there, and a rider what its beam's readout says.
expect 'scroll bar' 'Ruler Length' '550(\.0)?' 550
expect 'scroll bar' 'Marker Position' '36\.1' '36\.1 mm'
expect 'scroll bar' 'Liquid Level' '32\.9' '32\.9 mL'
expect 'scroll bar' 'Liquid Level' '32\.4' '32\.4 °C'
expect 'scroll bar' 'Reading' '23\.4' '23\.4 mm'
expect 'scroll bar' 'Middle Beam Rider' '50(\.0)?' '50 g'
expect 'scroll bar' 'Bottom Beam Rider' '0(\.0)?' '0\.00 g'
# Each picture, shown yet or not, by its scale and its reading.
expect image Ruler '' '' 'A metric ruler with .*\. Marker reads 36\.1 mm'
expect image 'Graduated Cylinder/Burette' '' '' 'A graduated cylinder .*\. Liquid level reads 32\.9 mL'
expect image 'Triple Beam Balance' '' '' 'A triple beam balance with .*\. Balance reads 50\.00 g'
expect image Thermometer '' '' '.*\. Thermometer reads 32\.4 °C'
expect image 'Vernier Caliper' '' '' '.*\. Caliper reads 23\.4 mm'

e2e_step "a new reading on the cylinder's page: its bar says what the status bar says"
xdotool key --clearmodifiers alt+g
await label 'Liquid level reads 32\.9 mL'
# A new reading can land where the last one was: draw until it moves.
moved() { listed && has label 'Liquid level reads (?!32\.9 )[0-9.]+ mL'; }
for draw in 1 2 3 4 5; do
    xdotool key --clearmodifiers F5
    e2e_poll 5 moved && break
done
expect label 'Liquid level reads (?!32\.9 )[0-9.]+ mL'
reading=$(grep -oP "^\s*label\tLiquid level reads \K[0-9.]+(?= mL\t)" "$tree")
expect 'scroll bar' 'Liquid Level' "$reading" "$reading mL"
expect image 'Graduated Cylinder/Burette' '' '' ".*\. Liquid level reads $reading mL"

e2e_step "the licence opens from the keyboard and reads as text"
viewer_showing() { xdotool search --onlyvisible --name '^License Agreement$' >/dev/null 2>&1; }
viewer_gone() { ! viewer_showing; }
xdotool key --clearmodifiers alt+f Right Return
e2e_poll 10 e2e_about_showing || e2e_fail "About in the menu bar opened no About window"
await link 'View License Agreement' '' '' '' 'focusable.*'
check_controls
# The link is the window's only tab stop, so it holds the focus.
for key in Return space; do
    xdotool key --clearmodifiers "$key"
    e2e_poll 10 viewer_showing || e2e_fail "$key on \"View License Agreement\" opened no agreement viewer"
    await label 'License Agreement' '' 'MIT License.*'
    ! grep -qP '^\s*image\t\t' "$tree" || fail_with_tree "an unnamed image is in the tree"
    xdotool key --clearmodifiers Escape
    e2e_poll 10 viewer_gone || e2e_fail "Escape left the agreement viewer open"
    # With no window manager to give the keyboard back to the About window,
    # the test does, by a real change of focus.
    if ! e2e_under_window_manager; then
        xdotool windowfocus --sync "$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')" \
            windowfocus --sync "$(e2e_about_window)" || e2e_fail "could not focus the About window again"
    fi
done
# A click on its background closes the About window.
xdotool mousemove --window "$(e2e_about_window)" 300 20 click 1
e2e_poll 10 e2e_about_gone || e2e_fail "the About window stayed open after a click on its background"

e2e_step "the worksheet dialog's controls are named by their labels"
e2e_refocus_main_window
e2e_open_file_menu
xdotool key w
await 'combo box' Paper '' '(A4|Letter)'
check_controls
expect 'spin button' 'Ruler exercises:?' '\d+(\.0)?'
expect 'scroll bar' 'Preview Down'
echo "PASS: a screen reader finds every control named and heard by its value, and every picture described"
