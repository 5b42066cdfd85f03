#!/usr/bin/env bash
# The Debian package of a built tree, unpacked into a scratch root (nothing is installed on the
# machine): its metadata and dependencies, the files it installs, the installed game and engine
# run from another working directory (finding their assets beside their own folder, not in the
# build tree), and the desktop entry and AppStream metadata through Debian's validators.
# Usage: bash tests/packaging/package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: package_test.sh BUILD_DIR}" && pwd)
app_id=com.quorin.xiangqi
for tool in cpack dpkg-deb dpkg-shlibdeps file desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/deps.sh lists its package)"; exit 1; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

echo "== The package"
(cd "$build" && cpack -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1) ||
    { cat "$scratch/cpack.log"; echo "FAIL: cpack could not make the package"; exit 1; }
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: cpack made no single package: ${debs[*]}"; exit 1; }
deb=${debs[0]}
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"
[ "$(dpkg-deb -f "$deb" Package)" = xiangqi ] || fail "the package is not named xiangqi"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The libraries the programs link, found by dpkg-shlibdeps, and the fonts fontconfig finds.
tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/ //g' >"$scratch/depends"
for wanted in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 \
    libsodium23 libcurl4 libfontconfig1 libstdc++6 fonts-dejavu-core fonts-arphic-ukai; do
    grep -qxF "$wanted" "$scratch/depends" || fail "Depends lacks $wanted"
done

echo "== Its files"
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$scratch/files"
expected=(/usr/bin/xiangqi /usr/bin/xiangqi-engine /usr/bin/xiangqi-engine-server
          /usr/share/xiangqi/bots.json /usr/share/xiangqi/config/game.json
          /usr/share/xiangqi/remote-config.json /usr/share/xiangqi/localization/English.xml
          /usr/share/xiangqi/localization/Vietnamese.xml
          /usr/share/xiangqi/localization/ChineseSimplified.xml
          /usr/share/xiangqi/localization/ChineseTraditional.xml
          /usr/share/xiangqi/sounds/Tap-02.wav
          "/usr/share/applications/$app_id.desktop" "/usr/share/metainfo/$app_id.metainfo.xml"
          /usr/share/man/man6/xiangqi.6.gz /usr/share/man/man1/xiangqi-engine.1.gz
          /usr/share/man/man1/xiangqi-engine-server.1.gz)
for size in 16 22 24 32 48 64 128 256 512; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for path in "${expected[@]}"; do
    grep -qx -- "$path" "$scratch/files" || fail "the package does not install $path"
done

root=$scratch/root
dpkg-deb -x "$deb" "$root"
for size in 16 22 24 32 48 64 128 256 512; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -f "$icon" ] || continue
    file -b "$icon" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" ||
        fail "$icon is not a $size x $size RGBA PNG: $(file -b "$icon")"
done
# Every clip the build made ships: a long one (the music) as Ogg Vorbis, a short one as WAV.
for clip in "$build"/bin/assets/sounds/*.wav; do
    name=$(basename "$clip" .wav)
    shipped=$root/usr/share/xiangqi/sounds/$name
    if [ "$(stat -c %s "$clip")" -gt 1000000 ]; then
        file -b "$shipped.ogg" 2>/dev/null | grep -q 'Ogg data, Vorbis audio' ||
            fail "the music $name does not ship as Ogg Vorbis"
        [ ! -e "$shipped.wav" ] || fail "the music $name ships as WAV too"
    else
        cmp -s "$clip" "$shipped.wav" || fail "the clip $name does not ship as the build made it"
    fi
done
for page in "$root"/usr/share/man/man*/*.gz; do
    zcat "$page" | grep -q '^\.SH NAME' || fail "$page has no NAME section"
done

echo "== The installed programs, started from another folder"
elsewhere=$scratch/elsewhere
mkdir -p "$elsewhere" "$scratch/home"
run_game() {
    (cd "$elsewhere" && env XDG_DATA_HOME="$scratch/home" LC_ALL=C SDL_VIDEODRIVER=offscreen \
        SDL_AUDIODRIVER=dummy "$root/usr/bin/xiangqi" "$@")
}
if run_game --soak 1 >"$scratch/soak.txt" 2>&1; then
    grep -q '^soak: 1 games, ' "$scratch/soak.txt" || fail "the soak printed no summary: $(cat "$scratch/soak.txt")"
else
    fail "the installed game's soak failed: $(tail -n 5 "$scratch/soak.txt")"
fi
if (cd "$elsewhere" && "$root/usr/bin/xiangqi-engine" bench) >"$scratch/bench.txt" 2>&1; then
    tail -n 1 "$scratch/bench.txt" | grep -Eq '^nodes [0-9]+ ms [0-9]+ nps [0-9]+$' ||
        fail "the engine's bench ended with $(tail -n 1 "$scratch/bench.txt")"
else
    fail "the installed engine's bench failed: $(tail -n 5 "$scratch/bench.txt")"
fi
# Both read the assets of the scratch root: with a broken bot table there, both name it.
table=$root/usr/share/xiangqi/bots.json
echo '{' >"$table"
start='rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w'
if (cd "$elsewhere" && "$root/usr/bin/xiangqi-engine" bestmove "$start" --level 1) >"$scratch/broken.txt" 2>&1 ||
    ! grep -qF "$table" "$scratch/broken.txt"; then
    fail "the installed engine did not refuse the root's broken bot table: $(cat "$scratch/broken.txt")"
fi
if run_game --soak 1 >"$scratch/broken.txt" 2>&1 || ! grep -qF "$root/usr/share/xiangqi/" "$scratch/broken.txt"; then
    fail "the installed game did not refuse the root's broken bot table: $(tail -n 3 "$scratch/broken.txt")"
fi

echo "== The desktop entry and the AppStream metadata"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$root/usr" || fail "appstreamcli validate-tree"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "The package installs and runs."
