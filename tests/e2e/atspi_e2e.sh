#!/usr/bin/env bash
# What a screen reader finds of the program over AT-SPI, on a private session
# bus: every scroll bar and list named by its caption, not by its value, and
# the picture an image named for its instrument, described by its reading.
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

tree=$E2E_TMP/tree.txt
listed() { "$python" "$E2E_DIR/atspi_tree.py" "Pondaril Create" >"$tree" 2>>"$E2E_TMP/atspi.log" && grep -q 'scroll bar' "$tree"; }
e2e_poll 20 listed || e2e_fail "no accessible tree of \"Pondaril Create\" on the bus: $(tail -n 5 "$E2E_TMP/atspi.log")"

# Lines of the tree whose role (the first field) is `role` and name `name`.
has() { grep -qP "^\s*$1\t$2\t" "$tree"; }
check_page()
{
    local role name
    while IFS=: read -r role name; do
        has "$role" "$name" || e2e_fail "no $role named \"$name\" on the page; the tree:"$'\n'"$(cat "$tree")"
    done
    # No bar or list goes unnamed or is named by a number or by the item it shows.
    if grep -P "^\s*(scroll bar|combo box)\t(\d*|Line|Top|Cylinder)\t" "$tree"; then
        e2e_fail "a control above is named by its value or not at all"
    fi
}

check_page <<'NAMES'
scroll bar:Top Beam Rider
scroll bar:Middle Beam Rider
scroll bar:Bottom Beam Rider
image:Triple Beam Balance
check box:Show Sliders
NAMES
grep -P "^\s*image\tTriple Beam Balance\t.*\tBeams numbered .*\. Balance reads 50\.00 g$" "$tree" >/dev/null \
    || e2e_fail "the balance picture is not described by its scale and reading: $(grep -P 'image\t' "$tree")"
e2e_step "the balance page reads right"

xdotool key --clearmodifiers alt+r
ruler_listed() { listed && grep -qP 'scroll bar\tRuler Length\t' "$tree"; }
e2e_poll 10 ruler_listed || e2e_fail "Alt+R brought no ruler page to the tree: $(cat "$tree")"
check_page <<'NAMES'
scroll bar:Ruler Length
scroll bar:Marker Position
combo box:Scale Increment
combo box:Marker Style
image:Ruler
NAMES
grep -P "^\s*scroll bar\tRuler Length\t550(\.0)?\t" "$tree" >/dev/null \
    || e2e_fail "the ruler length bar does not give its value 550: $(grep 'Ruler Length' "$tree")"
e2e_step "the ruler page reads right"
echo "PASS: a screen reader finds every control named and every picture described"
