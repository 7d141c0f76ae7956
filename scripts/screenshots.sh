#!/bin/sh
# Makes the README's screenshots under a virtual X server with a window manager:
#   docs/main-window.png       the main window as it starts;
#   docs/method-window.png     the chord window after the chord page's default
#                              equation has been solved to its end;
#   docs/solution-pdf.png      the first page of that solution saved as PDF;
#   docs/long-number-after.png the chord window's second step with the
#                              tolerance 0,00000001, whose numbers are long.
# Usage: sh scripts/screenshots.sh [program [long-number.png]]
# The program defaults to build/default/approx-methods, built when missing.
# With a second argument only the long-number step is shot, into that file
# (docs/long-number-before.png was made so from the build before the layout).
# Installs xvfb, xdotool, imagemagick, openbox and poppler-utils when they are
# missing.
set -eu
cd "$(dirname "$0")/.."

TOOLS="xvfb xdotool imagemagick openbox poppler-utils"
PROGRAM=${1:-build/default/approx-methods}
LONG_SHOT=${2:-}
LONG_TOLERANCE="0,00000001"
# Client-area centres of the buttons pressed: "%РЕШИТЬ%" on the main window
# and "Далее >>>" on the chord window.
SOLVE_X=412 SOLVE_Y=208
NEXT_X=264 NEXT_Y=360

install_tools() {
    missing=""
    for p in $TOOLS; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
            missing="$missing $p"
        fi
    done
    [ -z "$missing" ] && return
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing:$missing"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

build_program() {
    [ -x "$PROGRAM" ] && return
    cmake --preset default >/dev/null
    cmake --build --preset default --target approx-methods
}

# The first display number without a server.
free_display() {
    n=90
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do
        n=$((n + 1))
    done
    echo ":$n"
}

start_desktop() {
    DISPLAY=$(free_display)
    export DISPLAY
    Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 50); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && break
        sleep 0.1
    done
    openbox >/dev/null 2>&1 &
    WM_PID=$!
    sleep 1
}

stop_all() {
    for pid in ${APP_PID:-} ${WM_PID:-} ${XVFB_PID:-}; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$SCRATCH"
}

# Waits for the active window to differ from $1 and prints it.
wait_for_new_window() {
    for _ in $(seq 100); do
        active=$(xdotool getactivewindow 2>/dev/null || true)
        if [ -n "$active" ] && [ "$active" != "$1" ]; then
            echo "$active"
            return
        fi
        sleep 0.1
    done
    echo "No new window appeared" >&2
    exit 1
}

# Clicks at x, y in the client area of a window.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.5
}

shoot() {
    sleep 0.5
    import -frame -window "$1" "$2"
    echo "Wrote $2"
}

# Saves the solution in the active method window as PDF through its file
# dialog and pictures the first page.
save_pdf_page() {
    pdf="$SCRATCH/solution.pdf"
    xdotool key ctrl+s
    wait_for_new_window "$1" >/dev/null
    xdotool type --delay 20 "$pdf"
    xdotool key Return
    for _ in $(seq 50); do
        [ -s "$pdf" ] && break
        sleep 0.1
    done
    pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$pdf" docs/solution-pdf
    echo "Wrote docs/solution-pdf.png"
}

install_tools
build_program
# The program's settings (the last folder saved to) stay out of the user's.
SCRATCH=$(mktemp -d)
export XDG_CONFIG_HOME="$SCRATCH/config"
trap stop_all EXIT INT TERM
start_desktop

start_program() {
    [ -n "${APP_PID:-}" ] && kill "$APP_PID" && wait "$APP_PID" 2>/dev/null || true
    "$PROGRAM" &
    APP_PID=$!
    MAIN=$(xdotool search --sync --onlyvisible --pid "$APP_PID" | head -n 1)
    xdotool windowactivate --sync "$MAIN"
}

start_program
mkdir -p docs

# The main window opens with the focus on the tabs; the tolerance field is the
# third field after them.
long_number_step() {
    xdotool key --window "$MAIN" Tab Tab Tab ctrl+a
    xdotool type --window "$MAIN" "$LONG_TOLERANCE"
    click "$MAIN" "$SOLVE_X" "$SOLVE_Y"
    METHOD=$(wait_for_new_window "$MAIN")
    click "$METHOD" "$NEXT_X" "$NEXT_Y"
    shoot "$METHOD" "$1"
}

if [ -n "$LONG_SHOT" ]; then
    long_number_step "$LONG_SHOT"
    exit 0
fi

shoot "$MAIN" docs/main-window.png

click "$MAIN" "$SOLVE_X" "$SOLVE_Y"
METHOD=$(wait_for_new_window "$MAIN")
# Four steps end the default equation; further presses meet a disabled button.
for _ in 1 2 3 4 5; do
    click "$METHOD" "$NEXT_X" "$NEXT_Y"
done
shoot "$METHOD" docs/method-window.png
save_pdf_page "$METHOD"
start_program
long_number_step docs/long-number-after.png
