#!/bin/sh
# Installs the Debian packages of the named lists that are not yet present:
#   program  building and running the program (the default)
#   tests    what the tests add: the fuzzers (clang), checks of the desktop
#            files and of the package, zlib to unpack a saved ODT, and the
#            programs that open the saved solution: LibreOffice Writer,
#            Chromium, Python's CSV reader, poppler to read their PDFs
#   bench    what the benchmarks add
#   web      the web edition: emscripten builds the core to WebAssembly,
#            chromium runs the browser tests; node and npm only where missing
#            (a machine with its own Node.js keeps it: Debian's npm would
#            replace it)
# Does nothing when they are all present; uses sudo when not run as root.
#   sh scripts/install-deps.sh [program] [tests] [bench] [web]
set -eu

# Qt Charts draws the graphs and Qt SVG saves them; Debian 12's qt6-charts-dev
# needs the OpenGL module's CMake files, which libqt6opengl6-dev brings.
# qt6-translations-l10n puts Qt's own dialogs into Russian; qt6-l10n-tools
# (lupdate, lrelease) and qt6-tools-dev (their CMake files) build the English.
# libzip packs the saved ODT.
PROGRAM="cmake ninja-build g++ make qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-svg-dev
libqt6opengl6-dev libgl-dev libfontconfig-dev fonts-liberation2 qt6-translations-l10n
qt6-l10n-tools qt6-tools-dev libzip-dev"
TESTS="clang-14 libclang-rt-14-dev desktop-file-utils appstream dpkg-dev file zlib1g-dev
libreoffice-writer-nogui chromium python3 poppler-utils"
BENCH="libbenchmark-dev libmuparser-dev valgrind xvfb xauth git"
WEB="emscripten chromium"

[ $# -gt 0 ] || set -- program
packages=""
for list in "$@"; do
    case $list in
    program) packages="$packages $PROGRAM" ;;
    tests) packages="$packages $TESTS" ;;
    bench) packages="$packages $BENCH" ;;
    web)
        packages="$packages $WEB"
        command -v node >/dev/null 2>&1 || packages="$packages nodejs"
        command -v npm >/dev/null 2>&1 || packages="$packages npm"
        ;;
    *)
        echo "unknown package list: $list (program, tests, bench or web)" >&2
        exit 2
        ;;
    esac
done

missing=""
for p in $packages; do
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
