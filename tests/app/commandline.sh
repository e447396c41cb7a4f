#!/usr/bin/env bash
# The real program's command line, run with a bare environment: what it prints
# on which stream and the status it ends with, for the help, the version, a
# mistyped option, displays that are missing or do not answer, and the
# worksheet verb, which needs no display.
set -u
program=${1:?usage: commandline.sh PATH-TO-PONDARIL}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# A display number no X server has taken, by its socket, its lock file or its
# abstract socket.
unused_display()
{
    local n
    for ((n = 99; ; ++n)); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix && continue
        echo ":$n"
        return
    done
}
nowhere=$(unused_display)

failures=0
# check NAME STATUS STDOUT STDERR -- [VAR=VALUE...] -- ARGUMENTS...: runs the
# program with only the variables given (and the sanitizers' settings), and
# compares its status and both streams byte for byte, the last newline too.
# Files it writes may grow to file_limit (ulimit -f's blocks of 1024 bytes).
file_limit=unlimited
check()
{
    local name=$1 status=$2 stdout=$3 stderr=$4; shift 5
    local variables=()
    while [ "$1" != -- ]; do variables+=("$1"); shift; done
    shift
    (ulimit -f "$file_limit" && exec env -i "${variables[@]}" ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} \
        ${UBSAN_OPTIONS:+UBSAN_OPTIONS=$UBSAN_OPTIONS} "$program" "$@") >"$out/stdout" 2>"$out/stderr"
    local got=$? problems=()
    [ "$got" = "$status" ] || problems+=("status $got, not $status")
    printf '%s' "$stdout" | cmp -s - "$out/stdout" || problems+=("standard output differs")
    printf '%s' "$stderr" | cmp -s - "$out/stderr" || problems+=("standard error differs")
    if ((${#problems[@]})); then
        echo "FAIL: $name: ${problems[*]}"
        echo "---- standard output ----"; cat "$out/stdout"
        echo "---- standard error ----"; cat "$out/stderr"
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}

# The help as printed, its last newline kept.
usage=$(env -i "$program" --help; echo x)
usage=${usage%x}
[[ $usage == "Usage: pondaril [options]"$'\n'*$'\n' ]] || { echo "FAIL: the help is not a usage line and more lines"; exit 1; }
nl=$'\n'

check "--version without a display" 0 "pondaril 1.35$nl" "" -- -- --version
check "-v without a display" 0 "pondaril 1.35$nl" "" -- -- -v
check "--help without a display" 0 "$usage" "" -- -- --help
check "an unknown option, without a display" 2 "" "pondaril: Unknown option 'bogus'.$nl$usage" -- -- --bogus
check "an unknown option beside a display" 2 "" "pondaril: Unknown option 'x'.$nl$usage" -- "DISPLAY=$nowhere" -- -x
check "a Qt option without its value" 2 "" "pondaril: Missing value after '-display'.$nl$usage" -- -- -display
check "no display at all" 1 "" "pondaril: no display available (DISPLAY and WAYLAND_DISPLAY are unset)$nl" -- --
check "DISPLAY names no server" 1 "" "pondaril: cannot open the display $nowhere$nl" -- "DISPLAY=$nowhere" --
check "-display names no server" 1 "" "pondaril: cannot open the display $nowhere$nl" -- -- -display "$nowhere"
check "an arguments' warning, then the display" 1 "" \
    "pondaril: ignoring the arguments after the options: sheet.odt${nl}pondaril: cannot open the display $nowhere$nl" \
    -- "DISPLAY=$nowhere" -- sheet.odt
check "an unknown Qt platform" 1 "" "pondaril: cannot start the Qt platform \"bogus\"$nl" -- QT_QPA_PLATFORM=bogus --

# The worksheet verb, with no display at all. XDG_RUNTIME_DIR only keeps Qt's
# own warning about a missing one off standard error.
runtime=$out/runtime
mkdir -m 700 "$runtime"
sheet=$out/sheet.pdf
wusage=$(env -i "$program" worksheet --help; echo x)
wusage=${wusage%x}
[[ $wusage == "Usage: pondaril worksheet [options] [--format pdf|odt] -o FILE.pdf|FILE.odt"$'\n'* ]] \
    || { echo "FAIL: the worksheet help does not start with its usage line"; exit 1; }
for option in --ruler --cylinder --balance --thermometer --caliper --seed --paper --title --no-name-line -o --format; do
    grep -q -- "$option" <<<"$wusage" || { echo "FAIL: the worksheet help leaves out $option"; exit 1; }
done
refused()
{
    local name=$1 message=$2; shift 2
    check "worksheet: $name" 2 "" "pondaril worksheet: $message$nl" -- -- worksheet "$@"
}
refused "a count above 30" '--ruler: "31" is not a count from 0 to 30' --ruler 31 -o "$sheet"
refused "a count that is no number" '--cylinder: "two" is not a count from 0 to 30' --cylinder two -o "$sheet"
refused "a negative count" '--balance: "-1" is not a count from 0 to 30' --balance=-1 -o "$sheet"
refused "a thermometer count above 30" '--thermometer: "40" is not a count from 0 to 30' --thermometer 40 -o "$sheet"
refused "a caliper count above 30" '--caliper: "31" is not a count from 0 to 30' --caliper 31 -o "$sheet"
refused "no exercises" "no exercises: every count is 0" --ruler 0 -o "$sheet"
refused "a seed above 32 bits" '--seed: "4294967296" is not a whole number from 0 to 4294967295' \
    --seed 4294967296 -o "$sheet"
refused "a paper of another size" '--paper: "a3" is not a4 or letter' --paper a3 -o "$sheet"
refused "a title too long" "--title: longer than 200 characters" --title "$(printf 'x%.0s' {1..201})" -o "$sheet"
refused "a title with a control character" "--title: holds a control character" --title $'one\ttwo' -o "$sheet"
refused "an unknown option" "Unknown option 'bogus'." --bogus -o "$sheet"
refused "a count without its value" "Missing value after '--ruler'." --ruler
refused "no output file" "no file to write: give -o FILE.pdf or FILE.odt" --ruler 2
refused "an output of another kind" '-o: "sheet.txt" does not end in .pdf or .odt: give --format pdf or odt' -o sheet.txt
refused "a stray argument" 'unexpected argument "extra"' extra -o "$sheet"
refused "an output given twice" "-o: given more than once" -o "$sheet" -o "$out/other.pdf"
refused "an output given by both its names" "--output: given more than once" -o "$sheet" --output "$out/other.pdf"
refused "a seed given twice" "--seed: given more than once" --seed 1 --seed 1 -o "$sheet"
refused "a flag given twice" "--no-name-line: given more than once" --no-name-line --no-name-line -o "$sheet"
# Noncharacters, in UTF-8 as a terminal passes them: U+FFFE, U+FFFF, U+FDD0
# and U+1FFFE beyond the first plane.
refused "a title holding U+FFFE" "--title: holds U+FFFE, which a file cannot hold" --title $'Unit\xef\xbf\xbe 3' -o "$sheet"
refused "a title holding U+FFFF" "--title: holds U+FFFF, which a file cannot hold" --title $'\xef\xbf\xbf' -o "$sheet"
refused "a title holding U+FDD0" "--title: holds U+FDD0, which a file cannot hold" --title $'a\xef\xb7\x90' -o "$sheet"
refused "a title holding U+1FFFE" "--title: holds U+1FFFE, which a file cannot hold" --title $'\xf0\x9f\xbf\xbe' -o "$sheet"
for format in moodle qti; do
    check "quiz: a title holding U+FFFE, $format" 2 "" "pondaril quiz: --title: holds U+FFFE, which a file cannot hold$nl" \
        -- -- quiz --format "$format" --title $'\xef\xbf\xbe' -o "$out/quiz"
done
[ -e "$sheet" ] && { echo "FAIL: a refused command line wrote $sheet"; failures=$((failures + 1)); }
check "worksheet into a missing folder" 1 "" \
    "pondaril worksheet: cannot write \"$out/missing/sheet.pdf\": No such file or directory$nl" \
    -- "XDG_RUNTIME_DIR=$runtime" -- worksheet -o "$out/missing/sheet.pdf"
check "worksheet --help" 0 "$wusage" "" -- -- worksheet --help
check "worksheet, A4" 0 "$sheet$nl" "" -- "XDG_RUNTIME_DIR=$runtime" -- \
    worksheet --ruler 2 --cylinder 1 --seed 7 --paper a4 --title "Unit 3" -o "$sheet"
pdfinfo "$sheet" | grep -q '^Page size: *595 x 842 pts (A4)' || { echo "FAIL: $sheet is no A4 PDF"; failures=$((failures + 1)); }
text=$(pdftotext "$sheet" -)
for expected in "Unit 3" "Name:" "Set 7" "Page 1 of 2" "Page 2 of 2" "1." "3." "Answer Key"; do
    grep -qF -- "$expected" <<<"$text" || { echo "FAIL: the sheet lacks \"$expected\""; failures=$((failures + 1)); }
done
again=$out/again.pdf
check "worksheet, the same set again, on Letter" 0 "$again$nl" "" -- "XDG_RUNTIME_DIR=$runtime" -- \
    worksheet --ruler 2 --cylinder 1 --seed 7 --paper letter --title "Unit 3" --no-name-line -o "$again"
pdfinfo "$again" | grep -q '^Page size: *612 x 792 pts (letter)' || { echo "FAIL: $again is not on Letter"; failures=$((failures + 1)); }
[ "$(pdftotext "$again" - | grep -F accept)" = "$(grep -F accept <<<"$text")" ] \
    || { echo "FAIL: the same seed keyed another set"; failures=$((failures + 1)); }
pdftotext "$again" - | grep -q "Name:" && { echo "FAIL: --no-name-line kept the Name line"; failures=$((failures + 1)); }

thermometers=$out/thermometers.pdf
check "worksheet of thermometers" 0 "$thermometers$nl" "" -- "XDG_RUNTIME_DIR=$runtime" -- \
    worksheet --thermometer 2 --seed 3 -o "$thermometers"
# Two readings in degrees Celsius in the key, each with its accepted range.
[ "$(pdftotext "$thermometers" - | grep -cE '^[12]\. -?[0-9]+\.[0-9] °C \(accept ')" = 2 ] \
    || { echo "FAIL: the thermometers' key lacks two readings in °C"; failures=$((failures + 1)); }
calipers=$out/calipers.pdf
check "worksheet of calipers" 0 "$calipers$nl" "" -- "XDG_RUNTIME_DIR=$runtime" -- worksheet --caliper 3 --seed 11 -o "$calipers"
[ "$(pdftotext "$calipers" - | grep -cE '^[0-9]+\. [0-9]+\.[0-9] mm \(accept [0-9]+\.[0-9] to [0-9]+\.[0-9]\)$')" = 3 ] \
    || { echo "FAIL: the caliper sheet's key lacks its three lengths in mm"; failures=$((failures + 1)); }

# The top value of each limit is taken: 30 exercises, the last seed, a title
# of 200 characters.
top=$out/top.pdf
check "worksheet at the top values" 0 "$top$nl" "" -- "XDG_RUNTIME_DIR=$runtime" -- \
    worksheet --ruler 30 --seed 4294967295 --title "$(printf 'x%.0s' {1..200})" -o "$top"
text=$(pdftotext "$top" - | tr '\f' '\n')
[ "$(grep -cE '^[0-9]+\. [0-9.]+ mm \(accept ' <<<"$text")" = 30 ] \
    || { echo "FAIL: the key of the top values lacks its 30 rulers"; failures=$((failures + 1)); }
grep -q "Set 4294967295" <<<"$text" || { echo "FAIL: the sheet does not name set 4294967295"; failures=$((failures + 1)); }

# A file that outgrows the size a file may have (16 kB here) is reported, in
# every format; the earlier file stays whole, and nothing else is left.
limited=$out/limited
mkdir "$limited"
file_limit=16
for file in worksheet:sheet.pdf worksheet:sheet.odt quiz:bank.xml quiz:package.zip; do
    verb=${file%%:*} name=$limited/${file#*:}
    echo "the earlier file" >"$name"
    check "$verb into $(basename "$name"), past the file size limit" 1 "" \
        "pondaril $verb: cannot write \"$name\": File too large$nl" -- "XDG_RUNTIME_DIR=$runtime" -- $verb -o "$name"
    [ "$(cat "$name")" = "the earlier file" ] || { echo "FAIL: $name was not kept"; failures=$((failures + 1)); }
done
file_limit=unlimited
[ "$(ls -A "$limited" | tr '\n' ' ')" = "bank.xml package.zip sheet.odt sheet.pdf " ] \
    || { echo "FAIL: files left beside the kept ones: $(ls -A "$limited")"; failures=$((failures + 1)); }

# The standard output, as - or as /dev/stdout, gets the file and nothing else.
env -i "XDG_RUNTIME_DIR=$runtime" "$program" worksheet --balance 2 --seed 5 --format pdf -o - >"$out/piped.pdf" 2>"$out/stderr"
status=$?
[ "$status" = 0 ] && [ ! -s "$out/stderr" ] && [ "$(pdftotext "$out/piped.pdf" - | grep -c '^[12]\. .* g (accept ')" = 2 ] \
    || { echo "FAIL: worksheet -o - wrote no sheet of two balances (status $status): $(cat "$out/stderr")"; failures=$((failures + 1)); }
bank=$(env -i "XDG_RUNTIME_DIR=$runtime" "$program" quiz --balance 1 --format moodle -o /dev/stdout 2>"$out/stderr" | cat)
[[ $bank == *"</quiz>" ]] && xmllint --noout - <<<"$bank" && [ ! -s "$out/stderr" ] \
    || { echo "FAIL: quiz -o /dev/stdout through a pipe wrote no bank alone: ${bank: -80}"; failures=$((failures + 1)); }

# Where -o points, and only there: a device node is written in place and stays
# one (a private node, made only where this may make one); a pipe that no
# program reads is refused and stays; a link stays and its file is replaced.
if mknod "$out/null" c 1 3 2>/dev/null; then
    check "quiz into a device node" 0 "$out/null$nl" "" -- "XDG_RUNTIME_DIR=$runtime" -- \
        quiz --balance 1 --format qti -o "$out/null"
    [ -c "$out/null" ] || { echo "FAIL: the device node was replaced"; failures=$((failures + 1)); }
fi
mkfifo "$out/pipe"
check "quiz into a pipe that nothing reads" 1 "" \
    "pondaril quiz: cannot write \"$out/pipe\": No program is reading from the pipe$nl" -- "XDG_RUNTIME_DIR=$runtime" -- \
    quiz --balance 1 --format qti -o "$out/pipe"
[ -p "$out/pipe" ] || { echo "FAIL: the pipe was replaced"; failures=$((failures + 1)); }
echo "the earlier bank" >"$out/bank.xml"
chmod 640 "$out/bank.xml"
ln -s bank.xml "$out/link.xml"
check "quiz through a link" 0 "$out/link.xml$nl" "" -- "XDG_RUNTIME_DIR=$runtime" -- quiz --balance 1 -o "$out/link.xml"
[ -L "$out/link.xml" ] && [ "$(stat -c %a "$out/bank.xml")" = 640 ] && xmllint --noout "$out/bank.xml" \
    || { echo "FAIL: the link was not kept, or its file not replaced with its mode"; failures=$((failures + 1)); }

((failures == 0)) || { echo "$failures case(s) failed"; exit 1; }
echo "PASS: the command line's answers and exit statuses"
