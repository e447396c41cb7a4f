#!/usr/bin/env bash
# Copy for Print end to end: the real program under a private X server, from
# the Ctrl+Shift+C key to xclip holding the PNG it read from the clipboard, on
# each page. With a second program (the same program built from earlier code)
# the two take turns, launch by launch, so that both meet the same load.
#
#   bench/copyprint.sh OUT-FILE PROGRAM [EARLIER-PROGRAM]
#
# Appends one line per copy to OUT-FILE: "now|before PAGE SECONDS LAUNCH".
# COPYPRINT_LAUNCHES (default 3) sets the launches of each program,
# COPYPRINT_COPIES (default 5) the copies of each page in one launch.
# bench/copyclock.py times the copies.
set -u
source "$(dirname "$0")/../tests/e2e/e2elib.sh"
out=${1:?usage: copyprint.sh OUT-FILE PROGRAM [EARLIER-PROGRAM]}
now=${2:?usage: copyprint.sh OUT-FILE PROGRAM [EARLIER-PROGRAM]}
before=${3:-}
launches=${COPYPRINT_LAUNCHES:-3}
copies=${COPYPRINT_COPIES:-5}

# One launch of `program`: every page's copies, written as `label` lines.
launch()
{
    local label=$1 program=$2 number=$3 page key
    e2e_start_program "$program"
    e2e_wait_main_window
    e2e_wait_until_input_ready
    for page in ruler:r cylinder:g balance:t; do
        key=${page#*:}
        xdotool key --clearmodifiers "alt+$key"
        sleep 0.5
        /usr/bin/python3 "$(dirname "$0")/copyclock.py" "$copies" >"$E2E_TMP/copies.txt" \
            || e2e_fail "the copies on the ${page%%:*} page were not all read"
        sed "s/^\(.*\)$/$label ${page%%:*} \1 $number/" "$E2E_TMP/copies.txt" >>"$out"
    done
    kill "$PONDARIL_PID"
    wait "$PONDARIL_PID" 2>/dev/null
    PONDARIL_PID=
    MAIN_WINDOW=
}

e2e_require_tools xclip xdotool
e2e_start_x
for number in $(seq "$launches"); do
    launch now "$now" "$number"
    [ -n "$before" ] && launch before "$before" "$number"
done
