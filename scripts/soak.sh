#!/usr/bin/env bash
# Soak: scripts/soak.sh [MINUTES [SEED]] drives the real program for MINUTES
# (default 1) with random input drawn from SEED (default 1): keys, clicks,
# drags over the whole window and beyond it, wheel turns, page switches, copies,
# the About window and the licence viewer. It reads the clipboard every few
# actions and checks every few seconds that the window still answers a
# window manager's ping within 5 s. At the end it closes the program as a user
# would and prints one line: actions, clipboard reads, sanitizer findings,
# hangs and the resident memory at the start, after warm-up and at the end.
# The program holds its latest copy until the next one, and a copy for print
# is some 8 MB: so that the last two readings compare like with like, each is
# taken just after the same ordinary copy of the balance page (whose size never
# changes), read back by a client, with every other window closed.
#
# It builds nothing: it runs build-asan/src/app/pondaril (scripts/test.sh
# builds it), or the program PONDARIL_SOAK_PROGRAM names. The program runs
# under a private Xvfb with openbox, with HOME, TMPDIR and the working
# directory in a temporary folder, and with a web browser that only notes the
# address it was given. PONDARIL_SOAK_TRACE=FILE keeps a line per 5 s there
# (see trace below), and the clock time of the two compared readings. Exits
# non-zero on any finding, hang or crash.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
minutes=${1:-1}
seed=${2:-1}
program=$(realpath -m "${PONDARIL_SOAK_PROGRAM:-$root/build-asan/src/app/pondaril}")
[[ $minutes =~ ^[0-9]+$ && $minutes -gt 0 && $seed =~ ^[0-9]+$ ]] \
    || { echo "usage: soak.sh [MINUTES [SEED]]" >&2; exit 2; }
source "$root/tests/e2e/e2elib.sh"
source "$root/scripts/desktoplib.sh"

# Warm-up: a third of the run, five minutes at the most.
warmup_s=$((minutes * 60 / 3 > 300 ? 300 : minutes * 60 / 3))
actions=0
clipboard_reads=0
hangs=0
problems=()
rss_start=0
rss_warm=0

# $RANDOM, seeded once below, is the only source of chance.
pick() { echo $((RANDOM % $1)); }
choose() { shift $(($(pick $#))); echo "$1"; }

# Keys a user may press anywhere. Not among them: Alt+F4, Alt+Space and
# Alt+Tab, which belong to the window manager, and '/' and '~', so that a file
# dialog's name field never leaves the private home.
keys=(Tab shift+Tab Left Right Up Down Prior Next Home End space Return Escape
      BackSpace Delete Menu F1 F2 F5 F10 alt+r alt+g alt+t alt+h alt+v alt+f alt+s alt+c alt+o
      ctrl+c ctrl+shift+c ctrl+shift+a ctrl+s ctrl+a shift+Up shift+Down
      a b c d e f g h i j k l m n o p q r s t u v w x y z 0 1 2 3 5 7 9 minus period)

# A menu is open: any key might pick an item, and one of them ends the program.
# Only moves within it, its first item (always "Copy") or closing it are safe.
menu_action()
{
    local menu=$1 w h
    case $(pick 4) in
    0) xdotool key Escape ;;
    1) xdotool key "$(choose Up Down Left Right)" ;;
    2) click_at "$menu" 20 10 1 ;;
    3) read -r w h < <(window_size "$MAIN_WINDOW")
       click_at "$MAIN_WINDOW" "$((w - 1 - $(pick 200)))" "$((h - 1 - $(pick 100)))" 1 ;;
    esac
}

# A modal window is open (About, viewer, font dialog, error box): keys and
# clicks anywhere in it; after a while it is closed as its title bar would.
modal_action()
{
    local modal=$1 w h
    if ((modal_steps > 25)); then
        close_others
        return
    fi
    # A file dialog could be clicked into any folder and save there: it gets
    # no input and is closed at once.
    if xdotool getwindowname "$modal" 2>/dev/null | grep -qiE 'save|open|file'; then
        xwindow close "$modal"
        return
    fi
    read -r w h < <(window_size "$modal")
    case $(pick 3) in
    0) xdotool key "$(choose "${keys[@]}")" ;;
    *) click_at "$modal" "$(pick w)" "$(pick h)" "$(choose 1 1 1 3 4 5)" ;;
    esac
}

# Opens the About window from its menu bar item, and now and then its licence
# viewer by the "View License Agreement" text; or the font dialog.
dialog_action()
{
    case $(pick 3) in
    0) click_font_button ;;
    1) open_about ;;
    2) open_about
       e2e_poll 5 about_showing && click_licence_text ;;
    esac
}

main_action()
{
    local w h
    read -r w h < <(window_size "$MAIN_WINDOW")
    local px=$(($(pick w))) py=$(($(pick h)))
    case $(pick 20) in
    0 | 1 | 2 | 3 | 4 | 5) xdotool key "$(choose "${keys[@]}")" ;;
    6 | 7 | 8 | 9) click_at "$MAIN_WINDOW" "$px" "$py" "$(choose 1 1 1 1 3)" ;;
    10) click_at "$MAIN_WINDOW" "$px" "$py" 1 2 ;;
    11 | 12 | 13) # a drag that may end anywhere on the screen, outside the window too
       local button=$(choose 1 1 1 3)
       xdotool mousemove --window "$MAIN_WINDOW" "$px" "$py" mousedown "$button" \
           mousemove_relative -- "$(($(pick 400) - 200))" "$(($(pick 400) - 200))" \
           mousemove "$(pick 1024)" "$(pick 768)" mouseup "$button" ;;
    14) click_at "$MAIN_WINDOW" "$px" "$py" "$(choose 4 5)" "$((1 + $(pick 10)))" ;;
    15 | 16) xdotool key "$(choose alt+r alt+g alt+t alt+v)" ;;
    17) xdotool key ctrl+c ;;
    18) dialog_action ;;
    19) click_at "$MAIN_WINDOW" "$((10 + $(pick 520)))" 44 1 ;; # the tabs
    esac
}

read_clipboard()
{
    ((clipboard_reads++))
    timeout 5 xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx image/png || return 0
    timeout 5 xclip -selection clipboard -t image/png -o >"$E2E_TMP/clip.png" 2>/dev/null || return 0
    convert -regard-warnings "png:$E2E_TMP/clip.png" null: 2>/dev/null \
        || problems+=("action $actions: the clipboard's image/png did not decode")
}

check_alive()
{
    xwindow ping "$MAIN_WINDOW" 5 && return
    ((hangs++))
    problems+=("action $actions: no answer to a ping within 5 s")
    import -silent -window root "$E2E_TMP/hang-$hangs.png" 2>/dev/null
}

# The resident memory just after the same ordinary copy, read as a pasting
# client would, with nothing else open; the session then goes on from there.
comparable_rss_kb()
{
    local round
    for round in 1 2 3; do
        xdotool key Escape
        close_others
        sleep 0.3
    done
    xdotool key alt+t ctrl+c
    sleep 0.5
    timeout 5 xclip -selection clipboard -t image/png -o >/dev/null 2>&1
    sleep 1
    [ -n "${PONDARIL_SOAK_TRACE:-}" ] && echo "# compared reading at $(date +%s.%N)" >>"$PONDARIL_SOAK_TRACE"
    rss_kb
}

findings() { grep -cE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$E2E_TMP/program.log"; }

# Closes what is open, then the main window, and waits for the program to end.
close_program()
{
    local round
    for round in 1 2 3 4 5; do
        xdotool key Escape
        close_others
        sleep 0.5
    done
    xwindow close "$MAIN_WINDOW"
    if ! e2e_wait_program_end 60; then
        problems+=("the program did not end within 60 s of its window being closed")
        ((hangs++))
        kill "$PONDARIL_PID"
    elif ((EXIT_STATUS != 0)); then
        problems+=("the program ended with status $EXIT_STATUS")
    fi
}

# One line of the trace: seconds, actions, then resident kB in all, anonymous,
# from files and shared with the X server, and the titles of open dialogs.
trace()
{
    [ -n "${PONDARIL_SOAK_TRACE:-}" ] || return 0
    local memory titles window
    memory=$(awk '/^(VmRSS|RssAnon|RssFile|RssShmem):/ { printf " %s", $2 }' "/proc/$PONDARIL_PID/status")
    for window in $(other_windows); do titles+=" [$(xdotool getwindowname "$window" 2>/dev/null)]"; done
    echo "$1 $actions$memory${titles:-}" >>"$PONDARIL_SOAK_TRACE"
}

soak()
{
    local start=$SECONDS end=$((SECONDS + minutes * 60)) next_ping=0 next_trace=0 modal menu window
    modal_steps=0
    while ((SECONDS < end)); do
        if e2e_program_ended; then
            problems+=("action $actions: the program ended")
            return
        fi
        modal= menu=
        for window in $(other_windows); do
            if is_menu "$window"; then menu=$window; else modal=$window; fi
        done
        if [ -n "$menu" ]; then
            menu_action "$menu"
        elif [ -n "$modal" ]; then
            ((modal_steps++))
            modal_action "$modal"
        else
            modal_steps=0
            main_action
        fi
        ((actions++))
        ((actions % 5 == 0)) && read_clipboard
        if ((SECONDS >= next_ping)); then
            check_alive
            next_ping=$((SECONDS + 3))
        fi
        if ((SECONDS - start >= warmup_s && rss_warm == 0)); then
            rss_warm=$(comparable_rss_kb)
        fi
        if ((SECONDS >= next_trace)); then
            trace $((SECONDS - start))
            next_trace=$((SECONDS + 5))
        fi
        sleep 0.0$((1 + $(pick 5)))
    done
}

e2e_require_tools xclip convert
UBSAN_OPTIONS=halt_on_error=0:print_stacktrace=1 desktop_start "$program"
RANDOM=$seed
rss_start=$(rss_kb)
[ -n "${PONDARIL_SOAK_TRACE:-}" ] && : >"$PONDARIL_SOAK_TRACE"
e2e_step "soak of $minutes min, seed $seed, warm-up $warmup_s s"
soak
e2e_program_alive && rss_end=$(comparable_rss_kb) || rss_end=0
((rss_warm == 0)) && rss_warm=$rss_end
e2e_program_alive && close_program
count=$(findings)
for problem in "${problems[@]}"; do echo "soak: $problem" >&2; done
((count > 0)) && { echo "---- sanitizer output ----" >&2; grep -A 30 -E 'ERROR: |runtime error:' "$E2E_TMP/program.log" | head -n 120 >&2; }
echo "soak: $minutes min, seed $seed: $actions actions, $clipboard_reads clipboard reads, $count sanitizer findings," \
    "$hangs hangs; resident memory $(mb "$rss_start") at start, $(mb "$rss_warm") after warm-up, $(mb "$rss_end") at end"
((count == 0 && hangs == 0 && ${#problems[@]} == 0))
