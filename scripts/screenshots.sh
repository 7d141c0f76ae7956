#!/bin/sh
# Makes the README's screenshots under a virtual X server with a window manager:
#   docs/main-window.png          the main window as it starts;
#   docs/method-window.png        the chord window after the chord page's default
#                                 equation has been solved to its end;
#   docs/tangent-start-window.png the tangent method's choice of x(0);
#   docs/tangent-window.png       its steps window at step 2;
#   docs/bisection-window.png     the bisection window at step 3;
#   docs/iteration-window.png     the iteration window at step 3;
# each method window with its graph, on the page's default equation.
# Usage: sh scripts/screenshots.sh [program]
# The program defaults to build/default/approx-methods, built when missing.
# Installs xvfb, xdotool, imagemagick and openbox when they are missing.
set -eu
cd "$(dirname "$0")/.."

TOOLS="xvfb xdotool imagemagick openbox"
PROGRAM=${1:-build/default/approx-methods}
# Client-area centres of what is pressed: "%РЕШИТЬ%" and the page tabs of
# the main window, and "Далее >>>" of each method window.
SOLVE_X=412 SOLVE_Y=208
TAB_Y=10 CHORD_TAB_X=38 TANGENT_TAB_X=130 BISECTION_TAB_X=268 ITERATION_TAB_X=390
CHORD_NEXT="264 360" TANGENT_START_NEXT="208 184" TANGENT_NEXT="252 288"
BISECTION_NEXT="256 224" ITERATION_NEXT="240 232"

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

# Starts the program afresh, with the settings of a new user, and waits for
# its main window in $MAIN.
start_program() {
    [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null && wait "$APP_PID" 2>/dev/null || true
    "$PROGRAM" &
    APP_PID=$!
    MAIN=$(xdotool search --sync --onlyvisible --pid "$APP_PID" | head -n 1)
    xdotool windowactivate --sync "$MAIN"
}

# Solves on the page whose tab is at $1 and prints the window that opens.
solve_on_page() {
    click "$MAIN" "$1" "$TAB_Y"
    click "$MAIN" "$SOLVE_X" "$SOLVE_Y"
    wait_for_new_window "$MAIN"
}

# Presses the button at "$2" of window $1 $3 times.
press() {
    for _ in $(seq "$3"); do
        # shellcheck disable=SC2086
        click "$1" $2
    done
}

install_tools
build_program
trap stop_all EXIT INT TERM
start_desktop
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
mkdir -p docs

start_program
shoot "$MAIN" docs/main-window.png
METHOD=$(solve_on_page "$CHORD_TAB_X")
# Four steps end the default equation; further presses meet a disabled button.
press "$METHOD" "$CHORD_NEXT" 5
shoot "$METHOD" docs/method-window.png

start_program
START=$(solve_on_page "$TANGENT_TAB_X")
shoot "$START" docs/tangent-start-window.png
# shellcheck disable=SC2086
click "$START" $TANGENT_START_NEXT
METHOD=$(wait_for_new_window "$START")
press "$METHOD" "$TANGENT_NEXT" 1
shoot "$METHOD" docs/tangent-window.png

start_program
METHOD=$(solve_on_page "$BISECTION_TAB_X")
press "$METHOD" "$BISECTION_NEXT" 2
shoot "$METHOD" docs/bisection-window.png

start_program
METHOD=$(solve_on_page "$ITERATION_TAB_X")
press "$METHOD" "$ITERATION_NEXT" 2
shoot "$METHOD" docs/iteration-window.png
rm -rf "$XDG_CONFIG_HOME"
