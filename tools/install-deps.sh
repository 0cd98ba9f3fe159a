#!/bin/bash
# Installs what building and testing need on Debian 12 (as root, or through sudo).
# Does nothing when everything is already there.
set -e
pkgs="g++-mingw-w64-i686 libz-mingw-w64-dev wine wine32:i386 wine64 xvfb xauth cmake ninja-build
      fonts-wqy-zenhei fonts-arphic-uming fonts-wine g++ googletest zlib1g-dev imagemagick x11-utils xdotool microsocks
      dante-server clang-14 libclang-rt-14-dev python3 python3-pil"
missing=""
for p in $pkgs; do
    dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" = 0 ] || SUDO=sudo
echo "installing:$missing"
$SUDO dpkg --add-architecture i386
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $missing
# dante's package starts a daemon that the tests do not want
$SUDO systemctl disable --now danted >/dev/null 2>&1 || true
