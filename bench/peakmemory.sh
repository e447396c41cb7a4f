#!/usr/bin/env bash
# The most resident memory each of the command line's writers takes for a set
# of 150 exercises (30 of each instrument), as /usr/bin/time -v reports it:
# the median over several launches, with its range, against the 120 MiB a
# set of any size is to stay within. Prints a Markdown table.
#
#   bench/peakmemory.sh PROGRAM [LAUNCHES]
set -euo pipefail
program=$1
launches=${2:-5}
limit_kib=$((120 * 1024))
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export XDG_RUNTIME_DIR=$folder

set_of_150=(--ruler 30 --cylinder 30 --balance 30 --thermometer 30 --caliper 30 --seed 2026)

# peak VERB FILE: the peak resident set of one run, in KiB.
peak()
{
    /usr/bin/time -f '%M' -o "$folder/peak" "$program" "$1" "${set_of_150[@]}" -o "$folder/$2" >/dev/null
    cat "$folder/peak"
}

echo "| file (150 exercises) | peak resident memory, median (range) | target |"
echo "|---|---|---|"
for run in "worksheet sheet.pdf PDF sheet" "worksheet sheet.odt ODT sheet" "quiz bank.xml Moodle XML bank" \
    "quiz bank.zip QTI package"; do
    read -r verb file name <<<"$run"
    peaks=()
    for _ in $(seq "$launches"); do
        peaks+=("$(peak "$verb" "$file")")
    done
    sorted=($(printf '%s\n' "${peaks[@]}" | sort -n))
    median=${sorted[$((launches / 2))]}
    verdict=$([ "$median" -le "$limit_kib" ] && echo met || echo missed)
    awk -v name="$name" -v median="$median" -v low="${sorted[0]}" -v high="${sorted[-1]}" -v verdict="$verdict" \
        'BEGIN { printf "| %s | %.1f MiB (%.1f–%.1f) | ≤ 120 MiB: %s |\n", name, median / 1024, low / 1024, high / 1024, verdict }'

done
