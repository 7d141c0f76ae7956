#!/bin/sh
# Installs the Debian packages the build, the program and the tests need.
# Does nothing when they are all present; uses sudo when not run as root.
set -eu

# Build and run; the fuzzers (clang); checks of the desktop files and the package.
# Qt Charts draws the graphs and Qt SVG saves them; Debian 12's qt6-charts-dev
# needs the OpenGL module's CMake files, which libqt6opengl6-dev brings.
PACKAGES="cmake ninja-build g++ make qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation2
qt6-charts-dev qt6-svg-dev libqt6opengl6-dev
clang-14 libclang-rt-14-dev desktop-file-utils appstream dpkg-dev file"
if [ "${WITH_BENCH:-0}" = 1 ]; then
    PACKAGES="$PACKAGES libbenchmark-dev libmuparser-dev valgrind"
fi

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
echo "Installing:$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
