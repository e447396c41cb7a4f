#!/usr/bin/env bash
# The main window under a desktop theme: on each page every text the window
# draws reads at a contrast of at least 4.5:1, measured in screenshots over the
# regions a screen reader is told of (AT-SPI, on a private session bus).
# theme_e2e.sh PATH-TO-PONDARIL THEME, THEME one of:
#   light             no desktop theme
#   gtk-dark          the GTK platform theme with Adwaita's dark variant
#   gtk-high-contrast the GTK platform theme with the dark high-contrast theme
#   qt6ct-darker      qt6ct with its "darker" colour scheme and Fusion
#   kde-breeze-dark   a KDE desktop whose kdeglobals holds Breeze Dark's colours
#   adwaita-dark      the Adwaita-Dark widget style
set -u
source "$(dirname "$0")/e2elib.sh"
program=${1:?usage: theme_e2e.sh PATH-TO-PONDARIL THEME}
theme=${2:?the theme, such as gtk-dark}

e2e_run_in_session_bus "$@"
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || e2e_fail "python3-pyatspi is not installed (scripts/setup.sh installs it)"

# Without its packages a theme would quietly fall back to no theme at all.
need_packages()
{
    local package missing=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    ((${#missing[@]} == 0)) || e2e_fail "not installed: ${missing[*]} (scripts/setup.sh installs them)"
}

# A home of the test's own, where the theme's configuration files go.
export HOME=$E2E_TMP/home XDG_CONFIG_HOME=$E2E_TMP/home/.config
mkdir -p "$XDG_CONFIG_HOME"
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE GTK_THEME XDG_CURRENT_DESKTOP KDE_SESSION_VERSION
case $theme in
light) ;;
gtk-dark)
    need_packages qt6-gtk-platformtheme
    export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
    ;;
gtk-high-contrast)
    need_packages qt6-gtk-platformtheme gnome-themes-extra
    export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=HighContrast:dark
    ;;
qt6ct-darker)
    need_packages qt6ct
    export QT_QPA_PLATFORMTHEME=qt6ct
    mkdir -p "$XDG_CONFIG_HOME/qt6ct"
    printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
        >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
    ;;
kde-breeze-dark)
    export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
    cp "$E2E_DIR/breeze-dark.kdeglobals" "$XDG_CONFIG_HOME/kdeglobals"
    ;;
adwaita-dark)
    need_packages adwaita-qt6
    export QT_STYLE_OVERRIDE=Adwaita-Dark
    ;;
*) e2e_fail "unknown theme $theme" ;;
esac

e2e_start_x
e2e_start_accessibility_bus
e2e_start_program "$program"
e2e_wait_main_window
e2e_wait_until_input_ready

shot=$E2E_TMP/screen.ppm
measured=$E2E_TMP/contrast.txt
# Measures the page showing; status 1 when a text is too faint, 2 while the
# accessible tree has no text yet.
measure() { e2e_capture_screen "$shot" && "$python" "$E2E_DIR/text_contrast.py" "Pondaril Create" "$shot" 4.5 >"$measured" 2>>"$E2E_TMP/atspi.log"; }
# True once `caption` is among the texts measured: the page holding it shows.
page_measured()
{
    measure
    local status=$?
    ((status != 2)) && grep -qP "\t\Q$1\E$" "$measured"
}

# Each page by its letter, with a caption only it shows.
while read -r letter caption; do
    xdotool key --clearmodifiers "alt+$letter"
    e2e_poll 20 page_measured "$caption" \
        || e2e_fail "after Alt+$letter no text \"$caption\" was measured; measured:"$'\n'"$(cat "$measured")"
    measure || e2e_fail "under $theme a text reads at less than 4.5:1 on the page of \"$caption\":"$'\n'"$(cat "$measured")"
    e2e_step "page of \"$caption\": $(wc -l <"$measured") texts, the faintest at $(sort -n "$measured" | head -n 1 | cut -f1):1"
done <<'PAGES'
r Show Marking
g Show Liquicurve
t Show Sliders
h Show Liquid
v Show Jaws
PAGES
echo "PASS: under $theme every text of every page reads at 4.5:1 or more"
