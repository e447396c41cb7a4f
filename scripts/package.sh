#!/usr/bin/env bash
# Builds the Debian package: package.sh [BUILD-FOLDER [OUTPUT-FOLDER]]
# (build/ and dist/ by default; relative folders are taken from the repository
# root). Configures and builds the folder first where it has no build yet, and
# otherwise brings it up to date; CPack then installs it under /usr into a
# staging folder and packs pondaril_VERSION-1_ARCH.deb into the output folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
in_root() { case $1 in /*) echo "$1" ;; *) echo "$root/$1" ;; esac; }
build=$(in_root "${1:-build}")
output=$(in_root "${2:-dist}")

if [ -f "$build/CPackConfig.cmake" ]; then
    cmake --build "$build" -j "${PONDARIL_JOBS:-$(nproc)}" >/dev/null
else
    "$root/scripts/build.sh" "$build" -DPONDARIL_SANITIZE=OFF -DPONDARIL_BENCHMARKS=ON >/dev/null
fi
mkdir -p "$output"
cpack --config "$build/CPackConfig.cmake" -B "$output" >"$output/cpack.log" 2>&1 \
    || { cat "$output/cpack.log" >&2; exit 1; }
rm -rf "$output/_CPack_Packages"
package=$(sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' "$output/cpack.log")
rm -f "$output/cpack.log"
echo "package: $package"
