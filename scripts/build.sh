#!/usr/bin/env bash
# Configures and builds one build folder: build.sh FOLDER [CMAKE-OPTIONS...]
# (Release, Ninja, one job per core unless PONDARIL_JOBS says otherwise).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=$1; shift
cmake -S "$root" -B "$root/$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$root/$folder" -j "${PONDARIL_JOBS:-$(nproc)}"
