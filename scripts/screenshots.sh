#!/bin/sh
# Makes the README's screenshots under a virtual X server with a window manager,
# each method window with its graph, on the page's default equation:
#   docs/main-window.png          the main window as it starts;
#   docs/method-window.png        the chord window after the chord page's default
#                                 equation has been solved to its end;
#   docs/solution-pdf.png         the first page of that solution saved as PDF;
#   docs/long-number-after.png    the chord window's second step with the
#                                 tolerance 0,00000001, whose numbers are long;
#   docs/tangent-start-window.png the tangent method's choice of x(0);
#   docs/tangent-window.png       its steps window at step 2;
#   docs/bisection-window.png     the bisection window at step 3;
#   docs/iteration-window.png     the iteration window at step 3;
#   docs/<method>-conditions.png, docs/<method>-convergence.png
#                                 the pages "Условия" and "Сходимость" beside
#                                 the chord, tangent, bisection and iteration
#                                 windows above;
#   docs/secant-window.png, docs/combined-window.png
#                                 the secant and the combined method at their end;
#   docs/check-window.png         a hand solution of the chord page's default
#                                 equation with a slip, checked;
#   docs/compare-window.png       the chord page's defaults solved by every method;
#   docs/variants-window.png      the teacher's variants window with the set
#                                 its default choices make;
#   docs/en/*.png                 the main window, the chord window with its
#                                 conditions, the check, the comparison and the
#                                 variants as above, in English.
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
# Client-area centres of what is clicked on the main window: "%РЕШИТЬ%" and
# the page tabs. In the method windows "Далее >>>" has the focus, and Enter
# presses it.
SOLVE_X=412 SOLVE_Y=208
TAB_Y=10 CHORD_TAB_X=38 TANGENT_TAB_X=130 BISECTION_TAB_X=268 ITERATION_TAB_X=390
SECANT_TAB_X=490 COMBINED_TAB_X=610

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
    [ -n "${SCRATCH:-}" ] && rm -rf "$SCRATCH"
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

# Starts the program afresh, with the settings of a new user and the options
# given, and waits for its main window in $MAIN.
start_program() {
    [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null && wait "$APP_PID" 2>/dev/null || true
    XDG_CONFIG_HOME=$(mktemp -d -p "$SCRATCH") "$PROGRAM" "$@" &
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

# Presses Enter, and so the focused "Далее >>>", $1 times.
press_next() {
    for _ in $(seq "$1"); do
        xdotool key Return
        sleep 0.5
    done
}

# Shoots the pages "Условия" and "Сходимость" beside window $1 into
# docs/$2-conditions.png and docs/$2-convergence.png, and brings the graph back.
shoot_theory() {
    xdotool key ctrl+2
    shoot "$1" "docs/$2-conditions.png"
    xdotool key ctrl+3
    shoot "$1" "docs/$2-convergence.png"
    xdotool key ctrl+1
}

# Checks a hand solution of the chord page's default equation with a slip in
# the window $1 and shoots the check into $2.
shoot_check() {
    xdotool key ctrl+k
    CHECK=$(wait_for_new_window "$1")
    for line in 1,8095 1,8406 1,8443 1,8437; do
        xdotool type --delay 20 "$line"
        xdotool key Return
    done
    xdotool key ctrl+Return
    shoot "$CHECK" "$2"
    xdotool key Escape
    sleep 0.5
}

# The variants and the comparison, opened from the main window, into the
# folder $1; the program takes the options after it.
shoot_variants_and_compare() {
    folder=$1
    shift
    start_program "$@"
    xdotool key --window "$MAIN" ctrl+shift+v
    VARIANTS=$(wait_for_new_window "$MAIN")
    xdotool key ctrl+Return
    shoot "$VARIANTS" "$folder/variants-window.png"
    start_program "$@"
    xdotool key --window "$MAIN" ctrl+shift+c
    COMPARE=$(wait_for_new_window "$MAIN")
    shoot "$COMPARE" "$folder/compare-window.png"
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

# The chord window's second step with a tolerance of many places: the main
# window opens with the focus on the tabs, and the tolerance field is the
# third field after them.
long_number_step() {
    start_program
    xdotool key --window "$MAIN" Tab Tab Tab ctrl+a
    xdotool type --window "$MAIN" "$LONG_TOLERANCE"
    click "$MAIN" "$SOLVE_X" "$SOLVE_Y"
    METHOD=$(wait_for_new_window "$MAIN")
    press_next 1
    shoot "$METHOD" "$1"
}

install_tools
build_program
SCRATCH=$(mktemp -d)
trap stop_all EXIT INT TERM
start_desktop
mkdir -p docs

if [ -n "$LONG_SHOT" ]; then
    long_number_step "$LONG_SHOT"
    exit 0
fi

start_program
shoot "$MAIN" docs/main-window.png
METHOD=$(solve_on_page "$CHORD_TAB_X")
# Step 1 is shown when the window opens; step 4 ends the default equation.
press_next 3
shoot "$METHOD" docs/method-window.png
shoot_theory "$METHOD" chord
save_pdf_page "$METHOD"
shoot_check "$METHOD" docs/check-window.png

long_number_step docs/long-number-after.png

start_program
START=$(solve_on_page "$TANGENT_TAB_X")
shoot "$START" docs/tangent-start-window.png
press_next 1
METHOD=$(wait_for_new_window "$START")
press_next 1
shoot "$METHOD" docs/tangent-window.png
shoot_theory "$METHOD" tangent

start_program
METHOD=$(solve_on_page "$BISECTION_TAB_X")
press_next 2
shoot "$METHOD" docs/bisection-window.png
shoot_theory "$METHOD" bisection

start_program
METHOD=$(solve_on_page "$ITERATION_TAB_X")
press_next 2
shoot "$METHOD" docs/iteration-window.png
shoot_theory "$METHOD" iteration

start_program
METHOD=$(solve_on_page "$SECANT_TAB_X")
press_next 5
shoot "$METHOD" docs/secant-window.png

start_program
METHOD=$(solve_on_page "$COMBINED_TAB_X")
press_next 5
shoot "$METHOD" docs/combined-window.png

shoot_variants_and_compare docs

mkdir -p docs/en
start_program --language en
shoot "$MAIN" docs/en/main-window.png
METHOD=$(solve_on_page "$CHORD_TAB_X")
press_next 3
shoot "$METHOD" docs/en/method-window.png
xdotool key ctrl+2
shoot "$METHOD" docs/en/chord-conditions.png
xdotool key ctrl+1
shoot_check "$METHOD" docs/en/check-window.png
shoot_variants_and_compare docs/en --language en
