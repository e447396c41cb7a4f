# shellcheck shell=bash
# The program on a private desktop, for the soak and the memory survey, sourced
# after tests/e2e/e2elib.sh: a private X server with openbox, a private home,
# and ways to find, click and close the program's windows.

xwindow() { /usr/bin/python3 "$root/scripts/xwindow.py" "$@"; }

# A private home: settings, caches, file dialogs and temporary files stay in it.
private_home()
{
    export HOME=$E2E_TMP/home TMPDIR=$E2E_TMP/tmp
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
    mkdir -p "$HOME" "$TMPDIR" "$E2E_TMP/bin"
    # Opening a web address runs this instead of a browser.
    printf '#!/bin/sh\necho "$@" >>"%s"\n' "$E2E_TMP/opened.log" >"$E2E_TMP/bin/xdg-open"
    chmod +x "$E2E_TMP/bin/xdg-open"
    export PATH=$E2E_TMP/bin:$PATH BROWSER=$E2E_TMP/bin/xdg-open
    unset XDG_CURRENT_DESKTOP DESKTOP_SESSION
}

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$PONDARIL_PID/status" 2>/dev/null || echo 0; }
mb() { awk -v kb="$1" 'BEGIN { printf "%.1f MB", kb / 1024 }'; }

# The size of a window: WIDTH HEIGHT. (Positions go through `mousemove
# --window`, which counts from the window itself, frame or none.)
window_size()
{
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"
    echo "${WIDTH:-1} ${HEIGHT:-1}"
}

# Moves the pointer to (x, y) of `window` and clicks `button` `times` times
# (default once): presses and releases, without xdotool's pause after a click.
click_at()
{
    local window=$1 x=$2 y=$3 button=$4 times=${5:-1} presses=()
    while ((times-- > 0)); do presses+=(mousedown "$button" mouseup "$button"); done
    # The window may have closed since it was found: that is no failure.
    xdotool mousemove --window "$window" "$x" "$y" "${presses[@]}" 2>/dev/null
}

# Visible windows of the program other than the main window, menus included.
# Top-level windows lie at most two deep: a window manager's frame holds each.
other_windows()
{
    xdotool search --maxdepth 2 --onlyvisible --classname "^$PROGRAM_CLASS\$" 2>/dev/null | grep -vx "$MAIN_WINDOW"
}

about_window() { xdotool search --maxdepth 2 --onlyvisible --name '^Pondaril$' 2>/dev/null | grep -vx "$MAIN_WINDOW" | head -n 1; }
about_showing() { [ -n "$(about_window)" ]; }

# Asks every open window but the main one and its menus to close; a window
# that another modal window blocks closes in a later round.
close_others()
{
    local window
    for window in $(other_windows); do
        is_menu "$window" || xwindow close "$window"
    done
}

is_menu() { xwininfo -id "$1" 2>/dev/null | grep -q 'Override Redirect State: yes'; }

# Where the main window's menu bar shows "About", the About window its licence
# text and the cylinder page its Font button.
open_about() { click_at "$MAIN_WINDOW" 68 10 1; }
click_licence_text() { click_at "$(about_window)" 60 256 1; }
click_font_button() { xdotool key alt+g; sleep 0.3; click_at "$MAIN_WINDOW" 385 401 1; }

# Starts `program` on a private desktop and waits until it takes input.
desktop_start()
{
    e2e_require_tools openbox xprop xwininfo
    [ -x /usr/bin/python3 ] && /usr/bin/python3 -c 'import Xlib' 2>/dev/null \
        || e2e_fail "Debian's python3-xlib is not installed (scripts/setup.sh installs it)"
    private_home
    export E2E_WINDOW_MANAGER=openbox
    e2e_start_x
    cd "$HOME" || exit 1
    e2e_start_program "$1"
    e2e_wait_main_window
    e2e_wait_until_input_ready
    # Every window of the program has the class of its main window: the
    # program's file name, unless a desktop entry names another.
    PROGRAM_CLASS=$(xprop -id "$MAIN_WINDOW" WM_CLASS | sed -n 's/.*= "\([^"]*\)".*/\1/p')
    [ -n "$PROGRAM_CLASS" ] || e2e_fail "the main window has no class"
}
