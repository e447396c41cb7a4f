#!/usr/bin/env bash
# The real program as a desktop sees it, under a private X server: started
# with Qt's own options and no DISPLAY, it opens on the display -display
# names and warns once about the argument it ignores; its windows' class is
# the one the desktop entry names, and both windows carry the icon at the
# sizes title bars and task bars draw.
set -u
source "$(dirname "$0")/e2elib.sh"
program=${1:?usage: desktop_e2e.sh PATH-TO-PONDARIL PATH-TO-DESKTOP-ENTRY}
entry=${2:?usage: desktop_e2e.sh PATH-TO-PONDARIL PATH-TO-DESKTOP-ENTRY}
icon_sizes=(16 22 24 32 48 64)

# The sizes of the icons a window offers the window manager, one a line
# (xprop reads only the first few unless told to read more).
window_icon_sizes() { xprop -len 1000000 -id "$1" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p'; }

check_window_icon()
{
    local window=$1 name=$2 size sizes
    sizes=$(window_icon_sizes "$window")
    for size in "${icon_sizes[@]}"; do
        grep -qx "${size}x$size" <<<"$sizes" \
            || e2e_fail "the $name window offers no ${size}x$size icon; it offers: $(tr '\n' ' ' <<<"$sizes")"
    done
    echo "ok: the $name window carries the icon at ${icon_sizes[*]} pixels"
}

e2e_require_tools xprop
e2e_start_x
display=$DISPLAY
unset DISPLAY
e2e_start_program "$program" -display "$display" -style fusion worksheet.odt
export DISPLAY=$display
e2e_wait_main_window

e2e_step "Qt's options are Qt's; the one argument left is ignored with a warning"
warning="pondaril: ignoring the arguments after the options: worksheet.odt"
[ "$(head -n 1 "$E2E_TMP/program.log")" = "$warning" ] \
    || e2e_fail "the program's first line was not \"$warning\""
[ "$(grep -c '^pondaril:' "$E2E_TMP/program.log")" = 1 ] || e2e_fail "the program warned more than once"
echo "ok: opened on the display -display named, with one warning"

e2e_step "the window's class is the desktop entry's StartupWMClass"
wm_class=$(xprop -id "$MAIN_WINDOW" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wm_class" ] && [ "$wm_class" = "$startup_class" ] \
    || e2e_fail "the window's class \"$wm_class\" is not the desktop entry's StartupWMClass \"$startup_class\""
echo "ok: class \"$wm_class\""

e2e_step "both windows carry the icon"
check_window_icon "$MAIN_WINDOW" main
e2e_poll 30 e2e_seen_or_ended e2e_about_showing
e2e_about_showing || e2e_fail "no About window came up within 30 s of the main window"
check_window_icon "$(e2e_about_window)" About

e2e_program_alive || e2e_fail "the program ended"
echo "PASS: Qt's options, the window class and the icon"
