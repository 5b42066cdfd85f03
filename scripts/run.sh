#!/usr/bin/env bash
# Builds the programs and starts the game window (the engine program is build/bin/xiangqi-engine).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
xq_require_packages "${XQ_BUILD_PACKAGES[@]}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DXQ_TESTS=OFF -DXQ_BENCH=OFF >/dev/null
cmake --build build -j "$(xq_jobs)"
exec build/bin/xiangqi "$@"
