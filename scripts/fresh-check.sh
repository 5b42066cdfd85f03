#!/usr/bin/env bash
# Checks the README's set-up on a fresh Debian machine: builds a minimal Debian root with
# debootstrap (variant minbase, from the archive and suite this machine's apt uses, with only the
# compiler toolchain, make, git and ca-certificates added), clones this repository's committed
# HEAD into it, runs the test command there pinned to two cores, prints the result and the time,
# and removes the root. Root only: debootstrap and chroot need it.
# Usage: bash scripts/fresh-check.sh [--cores LIST] [--keep] [--command 'bash scripts/test.sh']
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
cores=0,1
keep=0
command="bash scripts/test.sh"
while [ $# -gt 0 ]; do
    case "$1" in
    --cores) cores=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    --command) command=$2; shift 2 ;;
    *) echo "fresh-check: unknown argument $1 (see the usage line at the top of the script)" >&2; exit 2 ;;
    esac
done
if [ "$(id -u)" -ne 0 ]; then
    echo "fresh-check: run as root (debootstrap and chroot need it)" >&2
    exit 1
fi
source scripts/deps.sh
xq_require_packages debootstrap git

# The archive and suite come from the machine's own apt: the first index that is neither the
# security archive nor an -updates/-backports suite.
read -r mirror suite < <(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' \
    'Created-By: Packages' | grep -v -- '-security\|-updates\|-backports' | sort -u | head -n 1)
if [ -z "${mirror:-}" ] || [ -z "${suite:-}" ]; then
    echo "fresh-check: found no Debian archive in this machine's apt sources" >&2
    exit 1
fi

root=$(mktemp -d "${TMPDIR:-/var/tmp}/xq-fresh.XXXXXX")
unmount_all() {
    local point
    for point in dev/shm dev/pts dev sys proc; do
        if mountpoint -q "$root/$point"; then umount -l "$root/$point" || true; fi
    done
}
cleanup() {
    unmount_all
    if [ "$keep" -eq 1 ]; then
        echo "fresh-check: the root is kept in $root"
    else
        # --one-file-system: never follow a mount that failed to come off into the host.
        rm -rf --one-file-system "$root"
    fi
}
trap cleanup EXIT

echo "== debootstrap $suite from $mirror into $root"
debootstrap --variant=minbase --include=g++,make,git,ca-certificates "$suite" "$root" "$mirror" \
    >"$root.debootstrap.log" 2>&1 || { tail -n 30 "$root.debootstrap.log" >&2; exit 1; }
rm -f "$root.debootstrap.log"

# The root reaches the registries the way this machine does: its apt sources and fetch
# settings, its name resolution, its own certificate authorities and npm settings. Nothing else
# of the machine is copied.
rm -f "$root/etc/apt/sources.list"
cp -a /etc/apt/sources.list "$root/etc/apt/" 2>/dev/null || true
find /etc/apt/sources.list.d -maxdepth 1 \( -name '*.list' -o -name '*.sources' \) \
    -exec cp -a {} "$root/etc/apt/sources.list.d/" \;
grep -l 'Acquire::' /etc/apt/apt.conf.d/* 2>/dev/null | xargs -r cp -a -t "$root/etc/apt/apt.conf.d/"
cp -a /etc/apt/auth.conf.d/. "$root/etc/apt/auth.conf.d/" 2>/dev/null || true
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
cp /etc/hosts "$root/etc/hosts"
# The certificate authorities this machine adds to the system's (a proxy on the way to the
# package registries may sign with one of them), and npm's machine-wide settings.
if [ -d /usr/local/share/ca-certificates ]; then
    cp -a /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
    chroot "$root" update-ca-certificates >/dev/null
fi
for npmrc in /etc/npmrc /usr/etc/npmrc; do
    if [ -f "$npmrc" ]; then
        mkdir -p "$root$(dirname "$npmrc")"
        cp "$npmrc" "$root$npmrc"
    fi
done

mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t tmpfs tmpfs "$root/dev/shm"

git clone -q --no-local "$repo" "$root/src/xiangqi"
echo "== $command in the fresh root, on cores $cores"
start=$SECONDS
status=0
# Only the variables that say how to reach the network pass into the root.
passed=()
for name in SSL_CERT_FILE SSL_CERT_DIR NODE_EXTRA_CA_CERTS http_proxy https_proxy no_proxy \
    HTTP_PROXY HTTPS_PROXY NO_PROXY; do
    [ -n "${!name:-}" ] && passed+=("$name=${!name}")
done
chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb "${passed[@]}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    taskset -c "$cores" bash -c "cd /src/xiangqi && $command" || status=$?
elapsed=$((SECONDS - start))
if [ "$status" -eq 0 ]; then
    echo "fresh-check: passed in ${elapsed} s on cores $cores"
else
    echo "fresh-check: FAILED with status $status after ${elapsed} s on cores $cores" >&2
fi
exit "$status"
