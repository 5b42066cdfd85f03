#!/usr/bin/env bash
# Plays the browser game in a real headless Chromium: serves the built site on loopback and runs
# tests/web/game.test.mjs against it (touch taps through the first start, a Classic game, the
# bot's answer and the offer to continue after a reload). Screenshots go to build-web/screenshots.
#
# Usage: bash scripts/web-test.sh
#   XQ_WEB_SITE   the site to test (default build-web/site; scripts/web.sh builds it)
#   XQ_WEB_CACHE  where the test's npm packages are kept (default ~/.cache/xiangqi-web)
#   XQ_CHROMIUM   the browser to drive (default chromium on PATH)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
source scripts/deps.sh

xq_require_packages "${XQ_WEB_TEST_PACKAGES[@]}"
# npm ships inside some builds of nodejs; Debian's own is a package of its own.
command -v npm >/dev/null 2>&1 || xq_require_packages npm

node_major=$(node -p 'process.versions.node.split(".")[0]')
if [ "$node_major" -lt 18 ]; then
    echo "web-test: node $(node --version) is too old; playwright-core needs node 18 or newer (Debian 12 has 18)" >&2
    exit 1
fi

site=${XQ_WEB_SITE:-build-web/site}
if [ ! -f "$site/index.html" ]; then
    echo "web-test: $site holds no index.html (build the site with: bash scripts/web.sh)" >&2
    exit 1
fi

# The npm packages live outside the tree, one folder per version of the lock file.
web=tests/web
key=$(cat "$web/package.json" "$web/package-lock.json" "$web/.npmrc" | sha256sum | cut -c1-16)
cache=${XQ_WEB_CACHE:-${HOME:-/tmp}/.cache/xiangqi-web}
modules_home="$cache/node-$key"
if [ ! -f "$modules_home/installed" ]; then
    echo "web-test: installing the test's npm packages into $modules_home"
    mkdir -p "$cache"
    staging=$(mktemp -d "$cache/staging.XXXXXX")
    cp "$web/package.json" "$web/package-lock.json" "$web/.npmrc" "$staging/"
    # playwright-core brings no browser of its own; this keeps any install step from trying.
    if ! (cd "$staging" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund); then
        rm -rf "$staging"
        echo "web-test: npm ci failed" >&2
        exit 1
    fi
    touch "$staging/installed"
    rm -rf "$modules_home"
    mv "$staging" "$modules_home"
fi

# The site's server on a free loopback port; its first line names the address.
scratch=$(mktemp -d)
server_pid=""
cleanup() {
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
python3 -u scripts/web-serve.py --dir "$site" --port 0 --quiet >"$scratch/serve.out" 2>"$scratch/serve.err" &
server_pid=$!
url=""
for _ in $(seq 1 100); do
    line=$(head -n 1 "$scratch/serve.out" 2>/dev/null || true)
    if [[ "$line" =~ at\ (http://[^ ]+/)$ ]]; then
        url=${BASH_REMATCH[1]}
        break
    fi
    if ! kill -0 "$server_pid" 2>/dev/null; then break; fi
    sleep 0.1
done
if [ -z "$url" ]; then
    echo "web-test: the site's server did not start" >&2
    cat "$scratch/serve.out" "$scratch/serve.err" >&2
    exit 1
fi
echo "web-test: $url serves $site"

status=0
NODE_PATH="$modules_home/node_modules" XQ_WEB_SHOTS="${XQ_WEB_SHOTS:-$root/build-web/screenshots}" \
    node "$web/game.test.mjs" "$url" || status=$?
if [ "$status" -ne 0 ] && [ -s "$scratch/serve.err" ]; then
    echo "--- the server's errors ---"
    cat "$scratch/serve.err"
fi
exit "$status"
