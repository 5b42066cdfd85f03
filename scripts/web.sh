#!/usr/bin/env bash
# Builds the game for the browser into build-web/site/ and serves it on 127.0.0.1 with the
# headers it needs, printing the address. The C libraries come from Debian's source packages,
# built once with emscripten into a cache outside the tree (scripts/web-deps.sh); the sounds
# and the icons are made by the native tools first, the music turned into Ogg Vorbis and the
# fonts cut down to the game's characters (scripts/web-fonts.py).
# Usage: bash scripts/web.sh [--no-serve] [--port N] [--native DIR]
#   --port 0 takes any free port; --native DIR makes the native tools in that build folder
#   (the test command passes its Release build) instead of build-web/native.
set -euo pipefail
cd "$(dirname "$0")/.."
serve=1
port=8080
native=build-web/native
while [ $# -gt 0 ]; do
    case "$1" in
    --no-serve) serve=0; shift ;;
    --port) port=$2; shift 2 ;;
    --native) native=$2; shift 2 ;;
    *) echo "web: unknown argument $1 (usage: bash scripts/web.sh [--no-serve] [--port N] [--native DIR])" >&2; exit 2 ;;
    esac
done
source scripts/deps.sh
xq_require_packages "${XQ_BUILD_PACKAGES[@]}" "${XQ_WEB_PACKAGES[@]}" "${XQ_WEB_SITE_PACKAGES[@]}"
jobs=$(xq_jobs)
# Debian's python3, which has fontTools (another python3 may come first on the PATH); emcc
# runs on it too.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
export EMSDK_PYTHON=$python

echo "== C libraries for the browser"
prefix=$(bash scripts/web-deps.sh | tail -n 1)
[ -d "$prefix/lib" ] || { echo "web: scripts/web-deps.sh named no prefix ($prefix)" >&2; exit 1; }
export NODE_PATH=${NODE_PATH:-$(cat "$prefix/node-path.txt" 2>/dev/null || echo /usr/share/nodejs)}

echo "== Native tools: sounds and icons"
if [ ! -f "$native/CMakeCache.txt" ]; then
    cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DXQ_TESTS=OFF -DXQ_BENCH=OFF \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
fi
cmake --build "$native" -j "$jobs" --target xq_assets xq_sounds xq-web-icons

echo "== Assets: Ogg music, subset fonts"
stage=build-web/stage/assets
rm -rf build-web/stage
mkdir -p "$stage"
cp -r assets/. "$stage/"
mkdir -p "$stage/sounds"
for wav in "$native"/bin/assets/sounds/*.wav; do
    # Clips of a second or two stay WAV (decoded at once); the long music becomes Ogg Vorbis.
    if [ "$(stat -c %s "$wav")" -gt 1000000 ]; then
        oggenc -Q -q 3 -o "$stage/sounds/$(basename "${wav%.wav}").ogg" "$wav"
    else
        cp "$wav" "$stage/sounds/"
    fi
done
"$python" scripts/web-fonts.py "$stage/fonts" 2> >(grep -v 'FFTM NOT subset' >&2)

# Header-only libraries come from the machine's packages, copied beside the prefix so the
# cross build sees them and no other header of the machine.
headers=build-web/headers
rm -rf "$headers"
mkdir -p "$headers/include" "$headers/share/cmake"
cp -r /usr/include/nlohmann /usr/include/tweeny /usr/include/fast_float "$headers/include/"
cp -r /usr/share/cmake/nlohmann_json "$headers/share/cmake/"

echo "== The game for the browser"
link_flags=$(tr '\n' ' ' <"$prefix/link-flags.txt" 2>/dev/null || true)
# A build configured against another prefix (older libraries) starts again.
if [ "$(cat build-web/game/xq-prefix.txt 2>/dev/null)" != "$prefix" ]; then
    rm -rf build-web/game
    mkdir -p build-web/game
    echo "$prefix" >build-web/game/xq-prefix.txt
fi
# pkg-config sees the prefix's .pc files alone, never the machine's native ones.
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
emcmake cmake -S . -B build-web/game -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix;$PWD/$headers" -DCMAKE_FIND_ROOT_PATH="$prefix;$PWD/$headers" \
    -DPKG_CONFIG_USE_CMAKE_PREFIX_PATH=ON -DXQ_WEB_ASSETS="$PWD/$stage" \
    -DXQ_WEB_LINK_FLAGS="$link_flags" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build-web/game -j "$jobs" --target xiangqi

echo "== Site"
site=build-web/site
rm -rf "$site"
mkdir -p "$site"
cp src/app/game/web/index.html src/app/game/web/page.js src/app/game/web/manifest.webmanifest "$site/"
for part in xiangqi.js xiangqi.wasm xiangqi.data xiangqi.worker.js; do
    cp "build-web/game/bin/$part" "$site/"
done
"$native"/bin/xq-web-icons "$site"
total_raw=0
total_gzip=0
for file in "$site"/*; do
    raw=$(stat -c %s "$file")
    gz=$(gzip -9 -c "$file" | wc -c)
    total_raw=$((total_raw + raw))
    total_gzip=$((total_gzip + gz))
    printf '   %-24s %9d bytes, %9d gzip\n' "$(basename "$file")" "$raw" "$gz"
done
printf '   %-24s %9d bytes, %9d gzip\n' "all" "$total_raw" "$total_gzip"

if [ "$serve" -eq 1 ]; then
    exec "$python" scripts/web-serve.py --dir "$site" --port "$port"
fi
