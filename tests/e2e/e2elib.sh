# shellcheck shell=bash
# Shared steps of the end-to-end tests, sourced by each test script: a private
# X server, the real program under it, and ways to find and wait for its
# windows. Every failing step says what it waited for and what it saw.
#
# By default the X server runs bare, with no window manager. With
# E2E_WINDOW_MANAGER=openbox in the environment, e2e_start_x also starts
# openbox on it, and the steps below expect what a desktop does: the window
# manager places, stacks and focuses the windows, and no step helps it along.

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_TMP=$(mktemp -d)
E2E_XVFB_PID=
E2E_WM_PID=
PONDARIL_PID=
MAIN_WINDOW=
E2E_ATSPI_PID=

e2e_step() { echo "-- $*"; }

e2e_fail()
{
    echo "FAIL: $*" >&2
    if [ -n "$MAIN_WINDOW" ] && e2e_about_showing; then
        echo "note: an About window is open and blocks the main window" >&2
    fi
    if [ -n "$E2E_WM_PID" ] && ! kill -0 "$E2E_WM_PID" 2>/dev/null; then
        echo "note: the window manager has ended; its output:" >&2
        tail -n 20 "$E2E_TMP/wm.log" >&2
    fi
    if [ -n "$E2E_XVFB_PID" ] && ! kill -0 "$E2E_XVFB_PID" 2>/dev/null; then
        echo "note: the X server has ended; its output:" >&2
        tail -n 20 "$E2E_TMP/xvfb.log" >&2
    elif [ -n "$E2E_XVFB_PID" ] && ! e2e_x_answers "${DISPLAY:-}"; then
        echo "note: the X server runs but a new client cannot reach it on ${DISPLAY:-}; its output:" >&2
        tail -n 20 "$E2E_TMP/xvfb.log" >&2
    fi
    if [ -s "$E2E_TMP/program.log" ]; then
        echo "---- program output ----" >&2
        tail -n 40 "$E2E_TMP/program.log" >&2
    fi
    exit 1
}

# Ends the program, the buses, the window manager and the X server, so that
# a test can start another with a screen of another size.
e2e_stop_x()
{
    [ -n "$PONDARIL_PID" ] && kill "$PONDARIL_PID" 2>/dev/null
    [ -n "$E2E_ATSPI_PID" ] && kill "$E2E_ATSPI_PID" 2>/dev/null
    [ -n "$E2E_WM_PID" ] && kill "$E2E_WM_PID" 2>/dev/null
    [ -n "$E2E_XVFB_PID" ] && kill "$E2E_XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    PONDARIL_PID= E2E_ATSPI_PID= E2E_WM_PID= E2E_XVFB_PID= MAIN_WINDOW=
    rm -rf "$E2E_TMP/runtime"
}

e2e_cleanup()
{
    e2e_stop_x
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# Milliseconds since the epoch, from bash's own clock: no process to start.
e2e_now_ms() { local now=${EPOCHREALTIME//[!0-9]/}; echo $((now / 1000)); }

# Runs `condition...` every tenth of a second until it succeeds, for up to
# `seconds` of real time however long each try takes; it runs once more at the end.
e2e_poll()
{
    local seconds=$1; shift
    local deadline=$(($(e2e_now_ms) + seconds * 1000))
    until "$@"; do
        (($(e2e_now_ms) < deadline)) || return 1
        sleep 0.1
    done
}

# Fails at once, naming every tool on the list that is not installed.
e2e_require_tools()
{
    local tool missing=()
    for tool in "$@"; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    ((${#missing[@]} == 0)) || e2e_fail "not installed: ${missing[*]} (scripts/setup.sh installs them)"
}

# True once a client reaches the X server on `display`.
e2e_x_answers() { DISPLAY=$1 xwininfo -root >/dev/null 2>&1; }

# Starts Xvfb on a display it picks itself, with a screen of E2E_SCREEN
# (WIDTHxHEIGHTxDEPTH, 1024x768x24 unless set), and waits until clients reach it;
# on failure the server is stopped again and its output is in xvfb.log.
# -noreset: the server stays as it is when its last client leaves, so the
# probe that sees it answer does not set off a reset of the server just as the
# window manager or the program connects.
e2e_try_start_x()
{
    rm -f "$E2E_TMP/display"
    Xvfb -displayfd 3 -noreset -screen 0 "${E2E_SCREEN:-1024x768x24}" -nolisten tcp 3>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    if e2e_poll 20 test -s "$E2E_TMP/display" && e2e_poll 10 e2e_x_answers ":$(cat "$E2E_TMP/display")"; then
        return 0
    fi
    kill "$E2E_XVFB_PID" 2>/dev/null
    wait "$E2E_XVFB_PID" 2>/dev/null
    E2E_XVFB_PID=
    return 1
}

# Starts a private X server, so that tests can run side by side. Other X
# servers starting and stopping on the machine can take a display from under a
# new one, so a server that does not answer is replaced, twice at the most.
e2e_start_x()
{
    e2e_require_tools Xvfb xdotool xwininfo import compare
    local attempt
    for attempt in 1 2 3; do
        e2e_try_start_x && break
        echo "note: X server attempt $attempt did not answer: $(tail -n 5 "$E2E_TMP/xvfb.log")" >&2
    done
    [ -n "$E2E_XVFB_PID" ] || e2e_fail "no X server answered in 3 attempts"
    DISPLAY=":$(cat "$E2E_TMP/display")"
    export DISPLAY
    export QT_QPA_PLATFORM=xcb
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset WAYLAND_DISPLAY
    e2e_step "X server on $DISPLAY"
    if e2e_under_window_manager; then
        e2e_start_window_manager
    fi
}

# Runs the test script again, with its arguments, on a session bus of its own
# (unless it runs on one already), for the accessibility bus to go on.
e2e_run_in_session_bus()
{
    [ -n "${E2E_IN_SESSION_BUS:-}" ] && return 0
    e2e_require_tools dbus-run-session
    E2E_IN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
}

# Starts the accessibility bus on the session bus and has the program offer
# its tree there, as to a screen reader; after e2e_start_x, before the program.
# Its output goes to atspi.log.
e2e_start_accessibility_bus()
{
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/atspi.log" 2>&1 &
    E2E_ATSPI_PID=$!
    export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# True when the tests run under a window manager (E2E_WINDOW_MANAGER).
e2e_under_window_manager() { [ -n "${E2E_WINDOW_MANAGER:-}" ]; }

# True once a window manager on the display has announced itself (EWMH).
e2e_window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Starts the window manager E2E_WINDOW_MANAGER names (only openbox is known)
# with its default settings, none of the user's, and waits until it runs.
e2e_start_window_manager()
{
    [ "$E2E_WINDOW_MANAGER" = openbox ] || e2e_fail "E2E_WINDOW_MANAGER=$E2E_WINDOW_MANAGER: only openbox is known"
    e2e_require_tools openbox xprop
    mkdir -p "$E2E_TMP/config"
    XDG_CONFIG_HOME="$E2E_TMP/config" openbox --sm-disable >"$E2E_TMP/wm.log" 2>&1 &
    E2E_WM_PID=$!
    e2e_poll 20 e2e_window_manager_running || e2e_fail "openbox did not start within 20 s"
    e2e_step "openbox manages the windows (pid $E2E_WM_PID)"
}

# The window the window manager has made active, as a decimal id like xdotool's.
e2e_active_window()
{
    local id
    id=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$id" ] && echo $((id))
}
e2e_main_window_active() { [ "$(e2e_active_window)" = "$MAIN_WINDOW" ]; }

# The top-level windows from the bottom of the stack to the top, as decimal ids.
e2e_stacking_order()
{
    local id
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//; s/,/ /g'); do
        echo $((id))
    done
}

# A window's absolute rectangle on the screen: X Y WIDTH HEIGHT.
e2e_window_rectangle()
{
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# Under a window manager: the About window stacks above the main window and
# its middle lies over it.
e2e_check_about_over_main_window()
{
    local about=$1 order main_at about_at try
    # The window manager restacks a newly mapped window in its own time: the
    # order is read again for up to three seconds until it has settled.
    for ((try = 0; try < 30; ++try)); do
        order=$(e2e_stacking_order)
        main_at=$(grep -nx "$MAIN_WINDOW" <<<"$order" | cut -d: -f1)
        about_at=$(grep -nx "$about" <<<"$order" | cut -d: -f1)
        [ -n "$main_at" ] && [ -n "$about_at" ] && ((about_at > main_at)) && break
        sleep 0.1
    done
    [ -n "$main_at" ] && [ -n "$about_at" ] || e2e_fail "the window manager does not list both windows: $(tr '\n' ' ' <<<"$order")"
    ((about_at > main_at)) || e2e_fail "the About window stacks below the main window: $(tr '\n' ' ' <<<"$order")"
    local mx my mw mh ax ay aw ah
    read -r mx my mw mh < <(e2e_window_rectangle "$MAIN_WINDOW")
    read -r ax ay aw ah < <(e2e_window_rectangle "$about")
    local cx=$((ax + aw / 2)) cy=$((ay + ah / 2))
    ((cx >= mx && cx < mx + mw && cy >= my && cy < my + mh)) \
        || e2e_fail "the About window's middle ($cx, $cy) is not over the main window at $mx,$my ${mw}x$mh"
    e2e_step "the About window stacks above the main window and lies over it"
}

# Starts the program in the background with the arguments given; its output
# goes to the log shown on failure.
e2e_start_program()
{
    local program=$1; shift
    [ -x "$program" ] || e2e_fail "no program at $program"
    # libdbus keeps a buffer past exit that is not the program's to free.
    LSAN_OPTIONS="suppressions=$E2E_DIR/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
        "$program" "$@" >"$E2E_TMP/program.log" 2>&1 &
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

# True once `condition...` holds or the program has ended, which stops a wait
# for something that will never come.
e2e_seen_or_ended() { "$@" || e2e_program_ended; }

# The About window shares the main window's title and may be up by the first
# look, listed before it: the main window is the one that is no dialog.
e2e_find_main_window()
{
    local window
    for window in $(e2e_titled_windows); do
        xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG && continue
        MAIN_WINDOW=$window
        return 0
    done
    return 1
}

# Waits for the main window, the window titled "Pondaril" that is no dialog. On
# the bare X server it also puts the pointer over it; the keyboard focus,
# which a window manager would give it, follows once the About window has
# gone (e2e_wait_until_input_ready). A focus waited for here could wait
# while the modal About window came up and closed again, unseen.
e2e_wait_main_window()
{
    e2e_poll 30 e2e_seen_or_ended e2e_find_main_window
    e2e_program_alive || e2e_fail "the program ended before showing a window titled \"Pondaril\""
    [ -n "$MAIN_WINDOW" ] || e2e_fail "no window titled \"Pondaril\" appeared within 30 s"
    if ! e2e_under_window_manager; then
        # Bare X server only: with no window manager the keyboard returns to the
        # window under the pointer when a modal window closes, so keep the
        # pointer over the main window.
        xdotool mousemove --window "$MAIN_WINDOW" 300 5 \
            || e2e_fail "could not move the pointer over the main window $MAIN_WINDOW"
    fi
    e2e_step "main window $MAIN_WINDOW is up"
}

# Bare X server only: takes the keyboard focus away from the main window and
# gives it back. As the About window closes, the program may move the focus to the main window while
# it still counts as blocked; it then never takes that window for active and
# ignores its shortcuts, and focusing a window that has the focus already
# changes nothing. A real change of focus makes it notice. A window manager
# activates the main window itself once the About window has closed.
e2e_refocus_main_window()
{
    local root
    root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
    xdotool windowfocus --sync "$root" windowfocus --sync "$MAIN_WINDOW" \
        || e2e_fail "could not focus the main window again"
}

# The About window comes up by itself, modally, once the main window is first
# shown, and closes itself after four seconds; until then the main window takes
# no input. Waits for it to come and go, and makes sure it does not come back
# when the main window is focused again. Under a window manager, the About
# window must stack over the main window, and the main window must be active
# again once it has closed, with no help from the test.
e2e_wait_until_input_ready()
{
    e2e_poll 30 e2e_seen_or_ended e2e_about_showing
    e2e_program_alive || e2e_fail "the program ended before its About window came up"
    e2e_about_showing || e2e_fail "no About window came up within 30 s of the main window"
    local about
    about=$(e2e_about_window)
    e2e_step "About window $about is up; waiting for it to close itself"
    if e2e_under_window_manager; then
        e2e_check_about_over_main_window "$about"
    fi
    e2e_poll 30 e2e_about_gone || e2e_fail "the About window was still open 30 s after it came up"
    if e2e_under_window_manager; then
        e2e_poll 10 e2e_main_window_active \
            || e2e_fail "the main window was not active 10 s after the About window closed (active: $(e2e_active_window))"
    else
        e2e_refocus_main_window
    fi
    if e2e_poll 2 e2e_about_showing; then
        e2e_fail "the About window came up a second time when the main window was focused again"
    fi
    e2e_program_alive || e2e_fail "the program ended while starting up"
}

# Captures the main window's current picture to `file` (PNG).
e2e_capture_main_window() { import -window "$MAIN_WINDOW" "$1" 2>>"$E2E_TMP/import.log"; }

# Captures the whole screen to `file` (binary PPM, 8 bits a channel).
e2e_capture_screen() { import -silent -window root -depth 8 "ppm:$1" 2>>"$E2E_TMP/import.log"; }

# Reads the clipboard's picture as PNG into `file`; fails while no picture is there.
e2e_clipboard_png() { xclip -selection clipboard -t image/png -o >"$1" 2>/dev/null; }

# True while the clipboard holds `text` as plain text.
e2e_clipboard_holds_text() { [ "$(xclip -selection clipboard -t UTF8_STRING -o 2>/dev/null)" = "$1" ]; }

# Number of pixels that differ between two pictures of the same size.
e2e_pixels_differing() { compare -metric AE "$1" "$2" null: 2>&1 >/dev/null; }

# True once the program shows a pop-up menu, opened from the menu bar or by a
# click. Menus are the program's only override-redirect windows (it has no
# tool tips); their window type is no guide, as a context menu says "normal".
e2e_popup_menu_showing()
{
    local window
    for window in $(xdotool search --onlyvisible --classname '^pondaril$' 2>/dev/null); do
        xwininfo -id "$window" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
    done
    return 1
}

# Opens the File menu with Alt+F and waits until it shows.
e2e_open_file_menu()
{
    xdotool key --clearmodifiers alt+f
    e2e_poll 20 e2e_popup_menu_showing || e2e_fail "Alt+F opened no menu within 20 s"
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
