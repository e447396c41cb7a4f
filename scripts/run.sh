#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "run: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are unset)" >&2
    exit 1
fi

"$root/scripts/setup.sh"
"$root/scripts/build.sh" build -DPONDARIL_SANITIZE=OFF -DPONDARIL_BENCHMARKS=ON >/dev/null
exec "$root/build/src/app/pondaril"
