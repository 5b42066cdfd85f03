#!/usr/bin/env bash
# Builds the game's Debian package: a Release build configured for /usr in build-package/ (or
# the already configured tree --build DIR), then cpack -G DEB, which writes the package to the
# output folder (the build folder unless --output DIR) and prints its name and size.
# Usage: bash scripts/package.sh [--build DIR] [--output DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-package
own_build=1
output=
while [ $# -gt 0 ]; do
    case "$1" in
    --build) build=$2; own_build=0; shift 2 ;;
    --output) output=$2; shift 2 ;;
    *) echo "package: unknown argument $1 (usage: bash scripts/package.sh [--build DIR] [--output DIR])" >&2; exit 2 ;;
    esac
done
source scripts/deps.sh
xq_require_packages "${XQ_BUILD_PACKAGES[@]}" "${XQ_PACKAGE_PACKAGES[@]}"
if [ "$own_build" -eq 1 ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DXQ_TESTS=OFF -DXQ_BENCH=OFF \
        -DXQ_SANITIZE=OFF -DXQ_FUZZ=OFF -DCMAKE_INSTALL_PREFIX=/usr \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
elif [ ! -f "$build/CPackConfig.cmake" ]; then
    echo "package: $build is not a configured build folder (no CPackConfig.cmake)" >&2
    exit 2
fi
cmake --build "$build" -j "$(xq_jobs)"
output=$(mkdir -p "${output:-$build}" && cd "${output:-$build}" && pwd)
rm -f "$output"/xiangqi_*.deb
(cd "$build" && cpack -G DEB -B "$output")
for deb in "$output"/xiangqi_*.deb; do
    echo "package: $deb ($(stat -c %s "$deb") bytes)"
done
