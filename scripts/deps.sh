#!/usr/bin/env bash
# Installs the Debian packages a build needs: apt-get when root, otherwise prints the command.
# Usage: source scripts/deps.sh; xq_require_packages pkg...
xq_require_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -q || return 1
        apt-get install -y -q --no-install-recommends "${missing[@]}" || return 1
    else
        echo "These packages are missing; install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        return 1
    fi
}

# Packages every build needs (help2man writes the programs' man pages from their --help, and
# oggenc of vorbis-tools the installed music).
XQ_BUILD_PACKAGES=(cmake ninja-build g++ make nlohmann-json3-dev pkg-config
                   libsqlite3-dev libsodium-dev libcurl4-openssl-dev zlib1g-dev libtweeny-dev
                   libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libfontconfig-dev
                   fonts-dejavu-core fonts-arphic-ukai fonts-wqy-microhei fonts-noto-cjk libpugixml-dev
                   libcpp-httplib-dev libssl-dev libfast-float-dev help2man vorbis-tools
                   libboost-dev)
# Packages cpack's Debian package needs (scripts/package.sh): dpkg-shlibdeps of dpkg-dev finds
# the shared libraries the programs need, and cpack finds the programs with file.
XQ_PACKAGE_PACKAGES=(dpkg-dev file)
# Packages the test run adds: test and benchmark libraries, clang with the fuzzer runtime, the
# formatter and git, which lists the files it checks, python3 for the layer check, openssl, with
# which the tests make certificates, fonts-dejavu-extra, whose DejaVu Math TeX Gyre is the
# font tests use as a Latin face without a bold of its own, XBoard with fairy-stockfish, its
# opponent, on Xvfb (xvfb-run needs xauth) for the engine's XBoard match, for the package
# test what makes the package and Debian's validators of desktop entries (desktop-file-utils)
# and AppStream metadata (appstream), and iproute2, whose ss shows the engine server's listen
# backlog.
XQ_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev clang-14 libclang-rt-14-dev openssl
                  clang-format-14 git python3 fonts-dejavu-extra xboard fairy-stockfish xvfb
                  xauth "${XQ_PACKAGE_PACKAGES[@]}" desktop-file-utils appstream iproute2)

# Packages the browser test (scripts/web-test.sh) needs: the Chromium it drives, node to run
# it and python3 for the site's server. npm comes with some builds of nodejs and is a package
# of its own in Debian's; the script asks for it only when it is missing.
XQ_WEB_TEST_PACKAGES=(chromium nodejs python3)

# Packages scripts/web-deps.sh needs to build the browser game's C libraries: emscripten and the
# node modules its optimiser loads, dpkg-dev (dpkg-source unpacks Debian's source packages),
# the archive tools it calls, a native C compiler and tclsh (SQLite makes its amalgamation
# natively), and cmake, ninja and pkg-config.
XQ_WEB_PACKAGES=(emscripten node-acorn dpkg-dev xz-utils bzip2 patch gcc libc6-dev make tcl cmake
                 ninja-build pkg-config)

# Packages scripts/web.sh adds to make the site: fontTools cuts the fonts down, oggenc turns the
# music into Ogg Vorbis.
XQ_WEB_SITE_PACKAGES=(python3-fonttools vorbis-tools)

# Parallel jobs: XQ_JOBS when set (to share a machine), else every core.
xq_jobs() {
    if [[ -n "${XQ_JOBS:-}" ]]; then echo "$XQ_JOBS"; else nproc 2>/dev/null || echo 2; fi
}
