#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need.
# Installs only what is missing, and says nothing when nothing is.
set -euo pipefail

packages=(
    build-essential cmake ninja-build git # compiler and build tools
    qt6-base-dev qt6-base-dev-tools       # Qt 6 Widgets with moc, uic, rcc (brings the OpenGL headers Qt6Gui's CMake config needs)
    libpng-dev                            # the palette PNG encoder of the copies and worksheets
    zlib1g-dev                            # deflates the worksheet PDF's pictures on all cores
    libbenchmark-dev                      # Google Benchmark, for bench/
    valgrind                              # bench/run.sh's instruction counts of the start-up
    time                                  # /usr/bin/time, bench/peakmemory.sh's peak memory of the writers
    fonts-liberation2                     # metric-compatible faces for the fonts the pictures name
    librsvg2-bin                          # draws the icon's bitmaps from its SVG at build time
    dpkg-dev                              # dpkg-shlibdeps, for the Debian package's dependencies
    desktop-file-utils appstream lintian  # check the desktop entry, the metainfo and the package
    xvfb xauth x11-utils                  # a headless X server for the end-to-end tests
    openbox                               # a real window manager for the end-to-end tests' second runs
    xdotool xclip imagemagick             # keys and mouse, the clipboard, screenshots
    python3-xlib                          # the soak's window-manager ping of the program's window; the exit test's stand-in clipboard manager
    python3                               # reads the clipboard's PNG pictures in the end-to-end tests; bench/table.py
    at-spi2-core python3-pyatspi          # the accessibility bus and a screen reader's view of it, for the end-to-end test
    dbus-x11                              # a private session bus for that test (dbus-run-session)
    qt6-l10n-tools qt6-tools-dev          # lupdate, lrelease and their CMake functions: the translations' .ts and .qm files
    qt6-translations-l10n                 # Qt's own translations of its dialogs, shipped beside the program's
    libzip-dev pkg-config                 # the zip archives of the QTI package and the ODT sheet, and finding libzip
    libxml2-utils                         # xmllint: the tests validate the QTI items and manifest against their schemas
    libreoffice-writer-nogui              # the tests open the ODT sheet headless and convert it to PDF
    qt6-gtk-platformtheme gnome-themes-extra # GTK's dark and high-contrast themes as Qt takes them, for the theme tests
    qt6ct adwaita-qt6                     # qt6ct's colour schemes and a style drawn for dark backgrounds, for the theme tests
    poppler-utils                         # pdfinfo, pdfimages, pdftotext, pdftoppm: the tests read the PDFs (and the converted ODT) back
    img2pdf                               # the tests compare the size of the PDF's pictures with what it makes of the same PNGs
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
