#!/usr/bin/env bash
# Configures and builds one build folder: build.sh FOLDER [CMAKE-OPTIONS...]
# (Release, Ninja, one job per core unless PONDARIL_JOBS says otherwise); a
# relative FOLDER is taken from the repository root.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
case $1 in /*) folder=$1 ;; *) folder=$root/$1 ;; esac
shift
cmake -S "$root" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$folder" -j "${PONDARIL_JOBS:-$(nproc)}"
