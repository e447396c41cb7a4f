#!/usr/bin/env bash
# The real program's command line, run with a bare environment: what it prints
# on which stream and the status it ends with, for the help, the version, a
# mistyped option, and displays that are missing or do not answer.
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
check()
{
    local name=$1 status=$2 stdout=$3 stderr=$4; shift 5
    local variables=()
    while [ "$1" != -- ]; do variables+=("$1"); shift; done
    shift
    env -i "${variables[@]}" ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} ${UBSAN_OPTIONS:+UBSAN_OPTIONS=$UBSAN_OPTIONS} \
        "$program" "$@" >"$out/stdout" 2>"$out/stderr"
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

((failures == 0)) || { echo "$failures case(s) failed"; exit 1; }
echo "PASS: the command line's answers and exit statuses"
