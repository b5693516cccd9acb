#!/usr/bin/env bash
# Runs one command inside the project's build-and-run environment: a Debian 13 root
# (Wine 10, MinGW-w64 GCC 14, CMake, Ninja, GoogleTest sources, Xvfb) entered with
# bubblewrap. The root is made once on first use and reused; it is remade when the
# package list below changes. Usage: tools/buildenv.sh COMMAND [ARGS...]
#
# A host that already has Wine 10+ and the MinGW-w64 posix compilers may skip the
# root: set TESSARY_HOST_TOOLS=1 and the command runs directly on the host.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)

packages="wine64,xvfb,xauth,libgl1-mesa-dri,g++-mingw-w64-x86-64-posix,gcc-mingw-w64-x86-64-posix,mingw-w64-tools,cmake,ninja-build,googletest,x11-apps,xdotool,imagemagick,ca-certificates,assimp-utils,fonts-dejavu-core"
key=$(printf '%s' "$packages" | sha256sum | cut -c1-12)
cache=${TESSARY_ROOT_CACHE:-/var/cache/tessary}
root="$cache/root-$key"

if [ "${TESSARY_HOST_TOOLS:-0}" = "1" ]; then
    cd "$repo"
    exec "$@"
fi

need_host_tools() {
    command -v mmdebstrap >/dev/null 2>&1 && command -v bwrap >/dev/null 2>&1 && return 0
    echo "buildenv: installing mmdebstrap and bubblewrap on the host" >&2
    if [ "$(id -u)" != 0 ]; then
        echo "buildenv: Error! mmdebstrap and bwrap are missing and this is not root" >&2
        exit 1
    fi
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq mmdebstrap bubblewrap >/dev/null
}

make_root() {
    mkdir -p "$cache"
    # Only one process may build the root; the others wait for it.
    exec 9>"$cache/.lock-$key"
    flock 9
    if [ -f "$root/.ready" ]; then
        exec 9>&-
        return 0
    fi
    echo "buildenv: making the Debian 13 root in $root (about a minute)" >&2
    rm -rf "$root.tmp"
    mmdebstrap --quiet --variant=apt --include="$packages" trixie "$root.tmp"
    touch "$root.tmp/.ready"
    rm -rf "$root"
    mv "$root.tmp" "$root"
    exec 9>&-
    # Roots of other package lists are left alone: another checkout on this machine may
    # still run its commands in one (there is no way to tell from here). They can be
    # removed by hand once no checkout uses their list.
    for old in "$cache"/root-*; do
        [ "$old" != "$root" ] && [ -d "$old" ] && echo "buildenv: an older root is still there: $old" >&2
    done
    return 0
}

need_host_tools
[ -f "$root/.ready" ] || make_root

# A display of the host is used when there is one; otherwise the scripts start Xvfb.
display_args=(--unsetenv DISPLAY)
if [ -n "${DISPLAY:-}" ] && [ -d /tmp/.X11-unix ]; then
    display_args=(--bind /tmp/.X11-unix /tmp/.X11-unix --setenv DISPLAY "$DISPLAY")
    [ -n "${XAUTHORITY:-}" ] && [ -f "$XAUTHORITY" ] && display_args+=(--ro-bind "$XAUTHORITY" /tmp/.Xauthority --setenv XAUTHORITY /tmp/.Xauthority)
fi

exec bwrap --bind "$root" / --proc /proc --dev /dev --tmpfs /tmp \
    --bind "$repo" /work --chdir /work \
    --setenv HOME /root --setenv XDG_RUNTIME_DIR /tmp \
    --setenv PATH /usr/lib/wine:/usr/bin:/bin \
    --setenv WINEDEBUG "${WINEDEBUG:--all}" \
    --setenv WINEDLLOVERRIDES "winedbg.exe=d" \
    "${display_args[@]}" \
    "$@"
