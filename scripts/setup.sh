#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need.
# Installs only what is missing, and says nothing when nothing is.
set -euo pipefail

packages=(
    build-essential cmake ninja-build git # compiler and build tools
    qt6-base-dev qt6-base-dev-tools       # Qt 6 Widgets with moc, uic, rcc (brings the OpenGL headers Qt6Gui's CMake config needs)
    libbenchmark-dev                      # Google Benchmark, for bench/
    fonts-liberation2                     # metric-compatible faces for the fonts the pictures name
    xvfb xauth x11-utils                  # a headless X server for the end-to-end tests
    xdotool xclip imagemagick             # keys and mouse, the clipboard, screenshots
    openbox python3-xlib                  # a window manager for the soak, and its ping of the window
    python3                               # reads the clipboard's PNG pictures in the end-to-end tests
)

installed() { [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]; }

missing=()
for package in "${packages[@]}"; do
    installed "$package" || missing+=("$package")
done
((${#missing[@]} == 0)) && exit 0

if ((EUID == 0)); then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "setup: missing packages (${missing[*]}), and neither root nor sudo to install them" >&2
    exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
