# Shared steps of the end-to-end tests, sourced by each test script: a private
# X server, the real program under it, and ways to find and wait for its
# windows. Every failing step says what it waited for and what it saw.

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_TMP=$(mktemp -d)
E2E_XVFB_PID=
PONDARIL_PID=
MAIN_WINDOW=

e2e_step() { echo "-- $*"; }

e2e_fail()
{
    echo "FAIL: $*" >&2
    if [ -n "$MAIN_WINDOW" ] && e2e_about_showing; then
        echo "note: an About window is open and blocks the main window" >&2
    fi
    if [ -s "$E2E_TMP/program.log" ]; then
        echo "---- program output ----" >&2
        tail -n 40 "$E2E_TMP/program.log" >&2
    fi
    exit 1
}

e2e_cleanup()
{
    [ -n "$PONDARIL_PID" ] && kill "$PONDARIL_PID" 2>/dev/null
    [ -n "$E2E_XVFB_PID" ] && kill "$E2E_XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# Polls `condition...` every tenth of a second for up to `seconds`.
e2e_poll()
{
    local seconds=$1; shift
    local tries=$((seconds * 10))
    while ((tries-- > 0)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Starts Xvfb on a display it picks itself, so that tests can run side by side.
e2e_start_x()
{
    command -v Xvfb >/dev/null || e2e_fail "Xvfb is not installed (run scripts/setup.sh)"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    e2e_poll 10 test -s "$E2E_TMP/display" || e2e_fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    export DISPLAY=":$(cat "$E2E_TMP/display")"
    export QT_QPA_PLATFORM=xcb
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset WAYLAND_DISPLAY
    e2e_step "X server on $DISPLAY"
}

# Starts the program in the background; its output goes to the log shown on failure.
e2e_start_program()
{
    local program=$1
    [ -x "$program" ] || e2e_fail "no program at $program"
    # libdbus keeps a buffer past exit that is not the program's to free.
    LSAN_OPTIONS="suppressions=$E2E_DIR/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
        "$program" >"$E2E_TMP/program.log" 2>&1 &
    PONDARIL_PID=$!
    e2e_step "started $program (pid $PONDARIL_PID)"
}

# True while the program runs; a program that has ended but not yet been
# waited for (a zombie) counts as ended.
e2e_program_alive()
{
    local stat
    stat=$(cat "/proc/$PONDARIL_PID/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}
e2e_program_ended() { ! e2e_program_alive; }

# The program's visible top-level windows titled exactly "Pondaril".
e2e_titled_windows() { xdotool search --onlyvisible --name '^Pondaril$' 2>/dev/null; }

# Any visible "Pondaril" window other than the main one: the About window.
e2e_about_window() { e2e_titled_windows | grep -vx "$MAIN_WINDOW" | head -n 1; }
e2e_about_showing() { [ -n "$(e2e_about_window)" ]; }
e2e_about_gone() { ! e2e_about_showing; }

e2e_find_main_window()
{
    local window
    window=$(e2e_titled_windows | head -n 1)
    [ -n "$window" ] && MAIN_WINDOW=$window
}

# Waits for the main window, the first window titled "Pondaril" to appear, and
# gives it the keyboard focus (there is no window manager to do that).
e2e_wait_main_window()
{
    e2e_poll 20 e2e_find_main_window || {
        e2e_program_alive || e2e_fail "the program ended before showing a window titled \"Pondaril\""
        e2e_fail "no window titled \"Pondaril\" appeared within 20 s"
    }
    # With no window manager the keyboard returns to the window under the
    # pointer when a modal window closes: keep the pointer over the main window.
    xdotool mousemove --window "$MAIN_WINDOW" 300 5 windowfocus --sync "$MAIN_WINDOW" \
        || e2e_fail "could not focus the main window $MAIN_WINDOW"
    e2e_step "main window $MAIN_WINDOW is up"
}

# The About window comes up by itself, modally, once the main window is first
# activated, and closes itself after four seconds; until then the main window
# takes no input. Waits through it if it comes, and makes sure it does not
# come back when the main window is focused again.
e2e_wait_until_input_ready()
{
    if e2e_poll 3 e2e_about_showing; then
        e2e_step "About window $(e2e_about_window) is up; waiting for it to close itself"
        e2e_poll 15 e2e_about_gone || e2e_fail "the About window was still open 15 s after it came up"
        xdotool windowfocus --sync "$MAIN_WINDOW" || e2e_fail "could not focus the main window again"
        if e2e_poll 2 e2e_about_showing; then
            e2e_fail "the About window came up a second time when the main window was focused again"
        fi
    else
        e2e_step "no About window at start"
    fi
    e2e_program_alive || e2e_fail "the program ended while starting up"
}

# Captures the main window's current picture to `file` (PNG).
e2e_capture_main_window() { import -window "$MAIN_WINDOW" "$1" 2>>"$E2E_TMP/import.log"; }

# Number of pixels that differ between two pictures of the same size.
e2e_pixels_differing() { compare -metric AE "$1" "$2" null: 2>&1 >/dev/null; }

# True once the program shows a pop-up menu (a menu opened from the menu bar).
e2e_popup_menu_showing()
{
    local window
    for window in $(xdotool search --onlyvisible --classname '^pondaril$' 2>/dev/null); do
        xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q POPUP_MENU && return 0
    done
    return 1
}

# Opens the File menu with Alt+F and waits until it shows.
e2e_open_file_menu()
{
    xdotool key --clearmodifiers alt+f
    e2e_poll 5 e2e_popup_menu_showing || e2e_fail "Alt+F opened no menu within 5 s"
}

# Waits up to `seconds` for the program to end; returns its exit status in EXIT_STATUS.
e2e_wait_program_end()
{
    local seconds=$1
    e2e_poll "$seconds" e2e_program_ended || return 1
    wait "$PONDARIL_PID"
    EXIT_STATUS=$?
    PONDARIL_PID=
}
