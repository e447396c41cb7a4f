#!/usr/bin/env bash
# Takes the README's screenshot: screenshot.sh [OUTPUT.png [PAGE-LETTER]]
# (docs/screenshot.png of the cylinder page, letter g, by default; r is the
# ruler, t the balance). Starts the program from build/ (built first if missing) under a
# private Xvfb, waits for the main window and for the About window that comes
# up at start to close itself, captures the screen with ImageMagick and crops
# it to the main window.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
output=$(realpath -m "${1:-$root/docs/screenshot.png}")
page=${2:-g}
program=$root/build/src/app/pondaril

"$root/scripts/setup.sh" || exit 1
if [ ! -x "$program" ]; then
    "$root/scripts/build.sh" build -DPONDARIL_SANITIZE=OFF -DPONDARIL_BENCHMARKS=ON >/dev/null || exit 1
fi

source "$root/tests/e2e/e2elib.sh"

# The main window's absolute geometry on the screen as ImageMagick's WxH+X+Y.
main_window_geometry()
{
    local x y w h
    read -r x y w h < <(e2e_window_rectangle "$MAIN_WINDOW")
    printf "%dx%d+%d+%d" "$w" "$h" "$x" "$y"
}

e2e_start_x
e2e_start_program "$program"
e2e_wait_main_window
e2e_wait_until_input_ready
xdotool key --clearmodifiers "alt+$page"
# Let the last repaint reach the screen; a late About window means try again.
sleep 1
e2e_poll 15 e2e_about_gone || e2e_fail "the About window did not close"
import -window root "$E2E_TMP/screen.png" || e2e_fail "import could not capture the screen"
e2e_about_gone || e2e_fail "the About window came up while the screen was captured; run the script again"

mkdir -p "$(dirname "$output")"
convert "$E2E_TMP/screen.png" -crop "$(main_window_geometry)" +repage -strip "$output" \
    || e2e_fail "could not crop the capture to the main window"
echo "screenshot: $output ($(identify -format '%wx%h' "$output"))"
