#!/usr/bin/env bash
# Sets up, builds and runs every test headless: first the Release build (with
# the benchmarks built too) in build/, then the same tests built with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ (with debug
# information, so that a report names files and lines).
# Widget tests run on Qt's offscreen platform; the end-to-end tests start
# their own Xvfb. Builds and tests run one job per core, or PONDARIL_JOBS.
# Exits non-zero if anything fails to build or pass.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${PONDARIL_JOBS:-$(nproc)}

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# build_and_test FOLDER CMAKE-OPTIONS...: builds FOLDER and runs its tests.
build_and_test()
{
    local folder=$1; shift
    echo "== $folder: build"
    "$root/scripts/build.sh" "$folder" "$@" || { echo "== $folder: BUILD FAILED"; return 1; }
    echo "== $folder: test"
    # A test that sets no timeout of its own gets five minutes, so a hang fails.
    (cd "$root/$folder" && ctest --output-on-failure --no-tests=error --timeout 300 -j "$jobs")
}

"$root/scripts/setup.sh" || exit 1

failed=()
build_and_test build -DPONDARIL_SANITIZE=OFF -DPONDARIL_BENCHMARKS=ON || failed+=(build)
build_and_test build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPONDARIL_SANITIZE=ON -DPONDARIL_BENCHMARKS=OFF || failed+=(build-asan)

# On success ctest's own summary stays the last line printed.
if ((${#failed[@]})); then
    echo "== FAILED in: ${failed[*]}"
    exit 1
fi
