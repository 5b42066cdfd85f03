#!/usr/bin/env bash
# Builds the browser game's C libraries (zlib, libpng, FreeType, SDL2, SDL2_ttf, SDL2_image,
# SDL2_mixer, SQLite, libsodium, pugixml) with emscripten from Debian's source packages, once,
# into a cache keyed by their exact versions, the emscripten version and the recipe's version.
# The result is one install prefix (include/, lib/*.a, lib/pkgconfig, lib/cmake) for a later
# `emcmake cmake` of the game; the prefix's path is the last line printed.
#
# Usage: scripts/web-deps.sh [--check] [--refresh] [--rebuild] [--print-prefix]
#   --check         also build a small program against the prefix and run it under node
#   --refresh       update the private source lists even if they are recent
#   --rebuild       build again even if the cache has this key
#   --print-prefix  print only the prefix (building it first if needed)
# Environment: XQ_WEB_CACHE (default ~/.cache/xiangqi-web), XQ_WEB_KEEP_WORK=1 keeps the build
# folder, XQ_WEB_LISTS_MAX_AGE (hours before the source lists are updated again, default 24).
set -euo pipefail

# Bump when the way the libraries are built changes: the cache key covers it.
XQ_WEB_DEPS_RECIPE=2
# Debian source packages, in build order.
XQ_WEB_SOURCES=(zlib libpng1.6 freetype libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer sqlite3
                libsodium pugixml)

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=scripts/deps.sh
source "$here/deps.sh"

check=0 refresh=0 rebuild=0 print_only=0
for arg in "$@"; do
    case "$arg" in
        --check) check=1 ;;
        --refresh) refresh=1 ;;
        --rebuild) rebuild=1 ;;
        --print-prefix) print_only=1 ;;
        -h|--help) sed -n '2,14p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "web-deps: unknown argument $arg" >&2; exit 2 ;;
    esac
done

# With --print-prefix everything but the prefix goes to stderr.
if [ "$print_only" -eq 1 ]; then
    exec 3>&1 1>&2
else
    exec 3>&1
fi
say() { echo "web-deps: $*"; }
die() { echo "web-deps: $*" >&2; exit 1; }

xq_require_packages "${XQ_WEB_PACKAGES[@]}" || die "missing packages"

jobs="$(xq_jobs)"
cache="${XQ_WEB_CACHE:-$HOME/.cache/xiangqi-web}"
mkdir -p "$cache"
cache="$(cd "$cache" && pwd)"
# One run at a time in this cache (source lists, builds); a waiting run then finds the prefix.
exec 9>"$cache/.lock"
flock 9

# emcc runs its JS optimiser with the node on the PATH; when that node is not Debian's it does
# not look in Debian's folder of node modules, where acorn lives.
for dir in /usr/share/nodejs /usr/lib/nodejs /usr/lib/node_modules; do
    if [ -f "$dir/acorn/package.json" ]; then
        export NODE_PATH="$dir${NODE_PATH:+:$NODE_PATH}"
        break
    fi
done
# Debian's python for emcc (not a version manager's shim, which costs time on every call),
# and its sanity check of the toolchain once rather than on every one of thousands of calls.
if [ -z "${EMSDK_PYTHON:-}" ] && [ -x /usr/bin/python3 ]; then
    export EMSDK_PYTHON=/usr/bin/python3
fi
emcc --check >/dev/null 2>&1 || { emcc --check; die "emcc does not work"; }
export EMCC_SKIP_SANITY_CHECK=1
# Node 18 and later have fetch(), which emscripten 3.1.6's loader then uses for the .wasm file
# given as a path, and fails; without it the loader reads the file.
node_flags=()
if node --no-experimental-fetch -e 0 >/dev/null 2>&1; then
    node_flags=(--no-experimental-fetch)
fi

# --- Private apt configuration: own source list, lists and cache; /etc/apt/apt.conf.d still applies.
apt_dir="$cache/apt"
mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
# apt's download user cannot enter root's home; as root, download as root.
if [ "$(id -u)" -eq 0 ]; then
    apt_opts+=(-o "APT::Sandbox::User=root")
fi

# The same archives and suites the machine's apt uses for Debian's packages, as deb-src lines.
source_list() {
    local targets signed="" uri release component
    targets="$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
                   'Created-By: Packages' 'Origin: Debian' | sort -u)"
    if [ -z "$targets" ]; then
        # Before the machine's first apt-get update the lists carry no origin.
        targets="$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
                       'Created-By: Packages' | sort -u)"
    fi
    [ -n "$targets" ] || die "the machine's apt configuration names no archive"
    if [ -f /usr/share/keyrings/debian-archive-keyring.gpg ]; then
        signed="[signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] "
    fi
    while read -r uri release component; do
        echo "deb-src $signed$uri $release $component"
    done <<<"$targets"
}

# Updates the private lists when the source list changed, when asked, or once they are old.
update_lists() {
    local stamp="$apt_dir/lists/.updated" max_age="${XQ_WEB_LISTS_MAX_AGE:-24}" list
    list="$(source_list)"
    if [ "$list" != "$(cat "$apt_dir/sources.list" 2>/dev/null)" ]; then
        echo "$list" >"$apt_dir/sources.list"
        rm -f "$stamp"
    fi
    if [ "$refresh" -eq 0 ] && [ -f "$stamp" ] &&
        [ -z "$(find "$stamp" -mmin +$((max_age * 60)))" ]; then
        return 0
    fi
    say "updating the private source lists"
    if apt-get "${apt_opts[@]}" -q update >"$apt_dir/update.log" 2>&1; then
        touch "$stamp"
    elif [ -f "$stamp" ]; then
        say "apt-get update failed (see $apt_dir/update.log); using the lists from before"
    else
        cat "$apt_dir/update.log" >&2
        die "apt-get update of the private source lists failed"
    fi
}

# The version apt-get source would fetch for each package, from the .dsc file it names.
declare -A version
source_files=()
resolve_versions() {
    local uris line file pkg
    uris="$(apt-get "${apt_opts[@]}" -q --only-source --print-uris source "${XQ_WEB_SOURCES[@]}" \
                2>"$apt_dir/source.log")" || { cat "$apt_dir/source.log" >&2; die "apt-get source failed"; }
    while read -r line; do
        file="$(awk '{print $2}' <<<"$line")"
        source_files+=("$file")
        case "$file" in *.dsc) ;; *) continue ;; esac
        file="${file%.dsc}"
        pkg="${file%%_*}"
        version[$pkg]="${file#*_}"
    done < <(grep "^'" <<<"$uris")
    for pkg in "${XQ_WEB_SOURCES[@]}"; do
        [ -n "${version[$pkg]:-}" ] || die "no source package $pkg in the archive"
    done
}

update_lists
resolve_versions
em_version="$(emcc -dumpversion)"
em_package="$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null || true)"
manifest="recipe $XQ_WEB_DEPS_RECIPE
emscripten $em_version $em_package"
for pkg in "${XQ_WEB_SOURCES[@]}"; do
    manifest+=$'\n'"$pkg ${version[$pkg]}"
done
key="$(sha256sum <<<"$manifest" | cut -c1-16)"
prefix="$cache/deps-$key"

if [ -d "$prefix" ] && [ "$rebuild" -eq 1 ]; then
    rm -rf "$prefix"
fi

# --- The check: a small program against the prefix, built with CMake as the game is, run in node.
run_check() {
    local dir="$1/check" font="" out
    rm -rf "$dir"
    mkdir -p "$dir"
    cp "$here/web-deps/check/CMakeLists.txt" "$here/web-deps/check/check.cpp" "$dir/"
    # A font, when the machine has it, lets the check render a line through FreeType.
    if [ -f /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf ]; then
        font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    fi
    say "checking the prefix with a test program"
    # shellcheck disable=SC2046 # cmake-args.txt holds one argument a line
    if ! (PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" emcmake cmake -S "$dir" -B "$dir/build" \
              -G Ninja -DCMAKE_BUILD_TYPE=Release $(cat "$prefix/cmake-args.txt") \
              "-DCHECK_LINK_FLAGS_FILE=$prefix/link-flags.txt" "-DCHECK_FONT=$font" &&
          cmake --build "$dir/build") >"$dir/build.log" 2>&1; then
        tail -n 40 "$dir/build.log" >&2
        die "the check program did not build (log: $dir/build.log)"
    fi
    out="$(cd "$dir/build" && timeout 120 node "${node_flags[@]}" check.js 2>&1)" || {
        echo "$out" >&2
        die "the check program failed"
    }
    echo "$out"
    [ "$(tail -n 1 <<<"$out")" = "OK" ] || die "the check program did not print OK"
}

finish() {
    if [ "$check" -eq 1 ]; then
        run_check "$cache/check-$key"
        rm -rf "$cache/check-$key"
    fi
    echo "$prefix" >&3
    exit 0
}

if [ -d "$prefix" ]; then
    say "reusing $prefix"
    finish
fi

# --- Build into a temporary prefix; it is renamed into place once everything is installed.
# Left-overs of runs that stopped half-way (the lock says none is running).
for old in "$cache"/deps-*.tmp.* "$cache"/deps-*.work.*; do
    if [ -e "$old" ]; then rm -rf "$old"; fi
done
tmp="$prefix.tmp.$$"
work="$prefix.work.$$"
cleanup() {
    rm -rf "$tmp"
    if [ "${XQ_WEB_KEEP_WORK:-0}" = 1 ] || [ -e "$work/failed" ]; then
        echo "web-deps: the build folder is kept: $work" >&2
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT
mkdir -p "$tmp/include" "$tmp/lib/pkgconfig" "$work/logs" "$work/src" "$work/build" "$cache/sources"
# pkg-config sees the prefix's .pc files and no native one (emconfigure reads the second).
export PKG_CONFIG_LIBDIR="$tmp/lib/pkgconfig" EM_PKG_CONFIG_PATH="$tmp/lib/pkgconfig"
start=$SECONDS

# Runs one step with its output in a log, which is shown when the step fails.
# The step runs in a subshell outside any condition, so that set -e stops it at its first error.
step() {
    local name="$1" t0=$SECONDS rc
    shift
    set +e
    (set -e; "$@") >"$work/logs/$name.log" 2>&1
    rc=$?
    set -e
    if [ "$rc" -ne 0 ]; then
        tail -n 40 "$work/logs/$name.log" >&2
        touch "$work/failed"
        die "$name failed (log: $work/logs/$name.log)"
    fi
    say "$name done in $((SECONDS - t0)) s"
}

fetch_sources() {
    cd "$cache/sources"
    apt-get "${apt_opts[@]}" -q --only-source --download-only source "${XQ_WEB_SOURCES[@]}"
    local pkg
    for pkg in "${XQ_WEB_SOURCES[@]}"; do
        dpkg-source -x "$cache/sources/${pkg}_${version[$pkg]}.dsc" "$work/src/$pkg"
    done
}

# Configures, builds and installs a CMake project for emscripten into the temporary prefix.
cmake_build() {
    local name="$1" src="$2"
    # Source file names the libraries keep (assertions) are relative, not the build folder's.
    local map="-ffile-prefix-map=$work/src/="
    shift 2
    emcmake cmake -S "$src" -B "$work/build/$name" -G Ninja -Wno-dev \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS="-pthread $map" \
        -DCMAKE_CXX_FLAGS="-pthread -fexceptions $map" -DCMAKE_INSTALL_PREFIX="$tmp" \
        -DCMAKE_PREFIX_PATH="$tmp" -DCMAKE_FIND_ROOT_PATH="$tmp" -DCMAKE_INSTALL_LIBDIR=lib \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@"
    cmake --build "$work/build/$name" -j "$jobs"
    cmake --install "$work/build/$name"
}

build_zlib() {
    cd "$work/src/zlib"
    CFLAGS="-O2 -pthread" emconfigure ./configure --static --prefix="$tmp"
    emmake make -j "$jobs" libz.a
    emmake make install
}

build_libpng() {
    cmake_build libpng "$work/src/libpng1.6" -DPNG_SHARED=OFF -DPNG_STATIC=ON \
        -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
        -Dld-version-script=OFF
}

build_freetype() {
    # zlib for WOFF fonts and gzip-packed ones; no PNG glyphs, HarfBuzz, Brotli or bzip2.
    cmake_build freetype "$work/src/freetype" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
        -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON
}

build_sdl2() {
    # Threads and atomics on (the game's worker threads), no test library, nothing that loads
    # shared objects or needs a desktop (HIDAPI, offscreen EGL, disk audio).
    cmake_build sdl2 "$work/src/libsdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_STATIC_PIC=OFF \
        -DSDL_TEST=OFF -DSDL_TESTS=OFF -DSDL_THREADS=ON -DSDL_PTHREADS=ON -DSDL_ATOMIC=ON \
        -DSDL_CPUINFO=ON -DSDL_HIDAPI=OFF -DSDL_OFFSCREEN=OFF -DSDL_DISKAUDIO=OFF \
        -DSDL_CCACHE=OFF -DSDL2_DISABLE_UNINSTALL=ON
}

build_sdl2_ttf() {
    cmake_build sdl2-ttf "$work/src/libsdl2-ttf" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
        -DSDL2TTF_HARFBUZZ=OFF
}

build_sdl2_image() {
    # PNG only, through libpng.
    local fmt off=()
    for fmt in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
        off+=("-DSDL2IMAGE_$fmt=OFF")
    done
    cmake_build sdl2-image "$work/src/libsdl2-image" -DSDL2IMAGE_SAMPLES=OFF \
        -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
        -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON "${off[@]}"
}

build_sdl2_mixer() {
    # WAV and Ogg Vorbis (through the bundled stb_vorbis) only.
    cmake_build sdl2-mixer "$work/src/libsdl2-mixer" -DSDL2MIXER_SAMPLES=OFF \
        -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF \
        -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
        -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
}

build_sqlite3() {
    # The amalgamation is made natively (its generators are C and Tcl), then compiled by emcc.
    local src="$work/src/sqlite3" native="$work/build/sqlite3-native" ver
    mkdir -p "$native"
    cd "$native"
    env -u CFLAGS -u LDFLAGS CC=gcc "$src/configure" --disable-tcl --disable-readline \
        --disable-load-extension
    make -j "$jobs" sqlite3.c
    emcc -O2 -pthread -DNDEBUG -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION=1 \
        -DHAVE_USLEEP=1 -DHAVE_LOCALTIME_R=1 -DHAVE_GMTIME_R=1 -c sqlite3.c -o sqlite3.o
    emar rcs "$tmp/lib/libsqlite3.a" sqlite3.o
    cp sqlite3.h "$src/src/sqlite3ext.h" "$tmp/include/"
    ver="$(cat "$src/VERSION")"
    cat >"$tmp/lib/pkgconfig/sqlite3.pc" <<PC
prefix=$tmp
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SQLite
Description: SQL database engine
Version: $ver
Libs: -L\${libdir} -lsqlite3
Cflags: -I\${includedir}
PC
}

build_libsodium() {
    local src="$work/src/libsodium" inc ver major minor
    inc="$src/src/libsodium/include/sodium"
    # Under emscripten libsodium would take random bytes from a JS hook set up on the thread
    # that first stirs it, which other threads lack, and would skip its lock; it takes the
    # same path as elsewhere instead (see the recipe's CMakeLists.txt).
    sed -i 's/__EMSCRIPTEN__/SODIUM_JS_RANDOMBYTES/g' "$src/src/libsodium/randombytes/randombytes.c"
    sed -i 's/ && !defined(__EMSCRIPTEN__)//' "$src/src/libsodium/sodium/core.c"
    grep -q SODIUM_JS_RANDOMBYTES "$src/src/libsodium/randombytes/randombytes.c"
    if grep -q __EMSCRIPTEN__ "$src/src/libsodium/sodium/core.c"; then
        echo "core.c still has an emscripten case"
        return 1
    fi
    ver="$(sed -n 's/^AC_INIT(\[libsodium\],\[\([^]]*\)\].*/\1/p' "$src/configure.ac")"
    major="$(sed -n 's/^SODIUM_LIBRARY_VERSION_MAJOR=//p' "$src/configure.ac")"
    minor="$(sed -n 's/^SODIUM_LIBRARY_VERSION_MINOR=//p' "$src/configure.ac")"
    if [ -z "$ver" ] || [ -z "$major" ] || [ -z "$minor" ]; then
        echo "no version in configure.ac"
        return 1
    fi
    sed -e "s/@VERSION@/$ver/" -e "s/@SODIUM_LIBRARY_VERSION_MAJOR@/$major/" \
        -e "s/@SODIUM_LIBRARY_VERSION_MINOR@/$minor/" -e "s/@SODIUM_LIBRARY_MINIMAL_DEF@//" \
        "$inc/version.h.in" >"$inc/version.h"
    cmake_build libsodium "$here/web-deps/libsodium" -DSODIUM_SOURCE_DIR="$src"
    cat >"$tmp/lib/pkgconfig/libsodium.pc" <<PC
prefix=$tmp
exec_prefix=\${prefix}
libdir=\${exec_prefix}/lib
includedir=\${prefix}/include

Name: libsodium
Version: $ver
Description: A modern and easy-to-use crypto library

Libs: -L\${libdir} -lsodium
Libs.private: -pthread
Cflags: -I\${includedir}
PC
}

build_pugixml() {
    cmake_build pugixml "$work/src/pugixml" -DPUGIXML_BUILD_TESTS=OFF
}

# The version a CMake package config file gives.
config_version() {
    sed -n 's/^set(PACKAGE_VERSION "\(.*\)")$/\1/p' "$tmp/lib/cmake/$1/$1ConfigVersion.cmake"
}

finish_prefix() {
    local lib ver requires
    # SDL2_ttf, SDL2_image and SDL2_mixer name only their static targets; the game links the
    # plain names, as SDL2 itself provides them. SDL2_ttf's also brings zlib, which the static
    # FreeType needs and CMake's FindFreetype does not know of.
    for lib in SDL2_ttf SDL2_image SDL2_mixer; do
        local extra="" zlib_dependency=""
        if [ "$lib" = SDL2_ttf ]; then
            extra=";ZLIB::ZLIB"
            zlib_dependency=$'\n  find_dependency(ZLIB)'
        fi
        cat >>"$tmp/lib/cmake/$lib/${lib}Config.cmake" <<CMAKE

# Added by scripts/web-deps.sh: the plain target name for this static-only build.
if(TARGET $lib::$lib-static AND NOT TARGET $lib::$lib)$zlib_dependency
  add_library($lib::$lib INTERFACE IMPORTED)
  set_target_properties($lib::$lib PROPERTIES INTERFACE_LINK_LIBRARIES "$lib::$lib-static$extra")
endif()
CMAKE
        ver="$(config_version "$lib")"
        if [ -z "$ver" ]; then
            echo "no version for $lib"
            return 1
        fi
        case "$lib" in
            SDL2_ttf) requires="freetype2" ;;
            SDL2_image) requires="libpng" ;;
            *) requires="" ;;
        esac
        cat >"$tmp/lib/pkgconfig/$lib.pc" <<PC
prefix=$tmp
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $lib
Description: $lib for Simple DirectMedia Layer, built for emscripten
Version: $ver
Requires: sdl2
Requires.private: $requires
Libs: -L\${libdir} -l$lib
Cflags: -I\${includedir}/SDL2
PC
    done
    # What the game's link adds, one flag a line: the JS helpers SDL2's audio calls, which
    # emscripten's own SDL2 port would pull in. They are listed in a file that emcc reads, so
    # that no '$' has to pass through CMake, ninja and a shell.
    mkdir -p "$tmp/share/web-deps"
    printf '%s\n' '$autoResumeAudioContext' '$dynCall' >"$tmp/share/web-deps/library-funcs.txt"
    echo "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@$tmp/share/web-deps/library-funcs.txt" \
        >"$tmp/link-flags.txt"
    # What the game's configure adds: where CMake (and through it pkg-config) finds this prefix.
    cat >"$tmp/cmake-args.txt" <<ARGS
-DCMAKE_FIND_ROOT_PATH=$tmp
-DCMAKE_PREFIX_PATH=$tmp
ARGS
    echo "$manifest" >"$tmp/versions.txt"
    echo "${NODE_PATH%%:*}" >"$tmp/node-path.txt"
    cat >"$tmp/README.txt" <<README
The browser game's C libraries, built with emscripten $em_version by scripts/web-deps.sh
from the Debian source packages in versions.txt. Static libraries only, built with -pthread.
To use them from \`emcmake cmake\`: pass the arguments in cmake-args.txt (one a line), set
PKG_CONFIG_LIBDIR=$tmp/lib/pkgconfig so that pkg-config sees no native .pc
file, and link with the flags in link-flags.txt (one a line). emcc needs NODE_PATH to name the
folder in node-path.txt when the node on the PATH is not Debian's.
README
    rm -rf "$tmp/share/man" "$tmp/share/doc"
    # Installed files name the temporary prefix: they name the final one instead.
    grep -rlIZ -- "$tmp" "$tmp" | xargs -0 -r sed -i "s|$tmp|$prefix|g"
    if grep -rlI -- "$tmp" "$tmp"; then
        echo "files above still name the temporary prefix"
        return 1
    fi
}

step fetch fetch_sources
# SDL2's configure runs its few hundred checks one at a time: the other libraries build
# meanwhile, then the three that need SDL2 and their own dependencies.
step sdl2 build_sdl2 &
sdl2_job=$!
set +e
(
    set -e
    step zlib build_zlib
    step libpng build_libpng
    step freetype build_freetype
    step sqlite3 build_sqlite3
    step libsodium build_libsodium
    step pugixml build_pugixml
)
others=$?
wait "$sdl2_job"
sdl2=$?
set -e
[ "$others" -eq 0 ] && [ "$sdl2" -eq 0 ] || exit 1
step sdl2-ttf build_sdl2_ttf
step sdl2-image build_sdl2_image
step sdl2-mixer build_sdl2_mixer
step finish finish_prefix
mv "$tmp" "$prefix"
say "built $prefix in $((SECONDS - start)) s"
# The downloaded sources of earlier versions go; the current ones stay for a rebuild.
for file in "$cache"/sources/*; do
    [ -e "$file" ] || continue
    name="${file##*/}"
    if [[ " ${source_files[*]} " != *" $name "* ]]; then rm -rf "$file"; fi
done
finish
