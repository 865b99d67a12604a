#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what desktops and software centres read from there.
set -uo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0

fail() {
    echo "FAILED: $1"
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >/dev/null || exit 1
share=$prefix/share
appstreamcli validate --no-net --pedantic "$share"/metainfo/*.metainfo.xml || fail "the metainfo"
appstreamcli validate-tree --no-net "$prefix" || fail "the installed tree"
# Debian 12's validator is older than the standard's version 1.5, which brought the key SingleMainWindow.
said=$(desktop-file-validate "$share/applications/bellhop.desktop" | grep -v 'key "SingleMainWindow"')
[[ -z $said ]] || fail "the desktop entry: $said"

for size in 16 22 24 32 48 64 128 256 512; do
    icon=$share/icons/hicolor/${size}x$size/apps/bellhop.png
    # A PNG file gives its width and height as two 32-bit numbers after its first 16 bytes.
    read -ra measures < <(od -An -tu1 -j16 -N8 "$icon" 2>/dev/null) || measures=()
    width=$((${measures[2]:-0} * 256 + ${measures[3]:-0})) height=$((${measures[6]:-0} * 256 + ${measures[7]:-0}))
    ((width == size && height == size)) || fail "$icon is ${width}x$height"
done
[[ -f $share/icons/hicolor/scalable/apps/bellhop.svg ]] || fail "no scalable icon"
exit $((failures > 0))
