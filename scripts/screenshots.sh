#!/usr/bin/env bash
# Makes the README's screenshots of the calculator on a virtual X server:
#   docs/images/main-collapsed.png  after a calculation, other formats hidden
#   docs/images/main-expanded.png   the same with "Show the results of other formats" ticked
#   docs/images/setbit.png          the bit-width dialog (Ctrl+B)
#   docs/images/help-menu.png       the Help menu opened with Alt+H over the window
#   docs/images/about.png           the about box, from Help > About
# Usage: scripts/screenshots.sh [build-directory]   (default: build; quorvel is built there)
# Needs Xvfb, xdotool and ImageMagick's import. The program runs from a copy in a temporary
# directory, so no config.ini or history.ini of a real installation is touched. The mouse is
# kept off the window and the keyboard focus off the text boxes, so no hover state or blinking
# caret makes one run's pictures differ from another's.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/virtual-display.sh
build=${1:-build}
out=docs/images

for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "screenshots.sh: $tool is missing" >&2; exit 1; }
done
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target quorvel >/dev/null

work=$(mktemp -d)
server=
program=
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cp "$build/bin/quorvel" "$work/quorvel"
printf '3.14*(1+3)\r\n2147483647+1\r\n' >"$work/history.ini"

start_virtual_display "$work"

# The newest visible window of the program, once it shows, or nothing after 10 s.
window_of_program() {
    local known=${1:-} id
    for _ in $(seq 200); do
        for id in $(xdotool search --onlyvisible --pid "$program" 2>/dev/null); do
            [ "$id" != "$known" ] && { echo "$id"; return; }
        done
        sleep 0.05
    done
    echo "screenshots.sh: no window appeared" >&2
    exit 1
}

# Waits until the window's size changes from the one given.
wait_for_resize() {
    local window=$1 before=$2
    for _ in $(seq 200); do
        [ "$(xdotool getwindowgeometry "$window" | grep Geometry)" != "$before" ] && return
        sleep 0.05
    done
}

shoot() {
    sleep 0.3 # let the last repaint reach the server
    import -window "$1" "$out/$2"
    echo "wrote $out/$2"
}

# A popup is a window of its own, so the picture of one over the main window is cut from the
# whole screen at the main window's place.
shoot_over() {
    local geometry position size
    geometry=$(xdotool getwindowgeometry "$1")
    position=$(echo "$geometry" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/+\1+\2/p')
    size=$(echo "$geometry" | sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p')
    sleep 0.3
    import -window root -crop "$size$position" +repage "$out/$2"
    echo "wrote $out/$2"
}

mkdir -p "$out"
xdotool mousemove 0 0
(cd "$work" && exec ./quorvel) &
program=$!
main=$(window_of_program)
xdotool windowfocus --sync "$main"

xdotool type --delay 20 '0x5175 * 0x10000 + 0x6F72'
xdotool key Return
# Tab to the copy option, so the focus rests on a check box rather than a blinking caret.
xdotool key --delay 20 Tab Tab Tab Tab
shoot "$main" main-collapsed.png

collapsed=$(xdotool getwindowgeometry "$main" | grep Geometry)
xdotool key --delay 20 Tab space
wait_for_resize "$main" "$collapsed"
shoot "$main" main-expanded.png

xdotool key ctrl+b
setbit=$(window_of_program "$main")
shoot "$setbit" setbit.png
xdotool key Escape
sleep 0.2
xdotool windowfocus --sync "$main"

# Alt+H opens the Help menu with its first item highlighted.
xdotool key alt+h
window_of_program "$main" >/dev/null
shoot_over "$main" help-menu.png
xdotool key Escape
sleep 0.2

# Help > About, the first item.
xdotool key alt+h
window_of_program "$main" >/dev/null
xdotool key Return
about=$(xdotool search --sync --all --onlyvisible --pid "$program" --name '^About Calculator$' | head -n1)
shoot "$about" about.png
xdotool key Escape
sleep 0.2
xdotool windowfocus --sync "$main"
xdotool key Escape
# Esc ends the calculator; should the key go astray, the clean-up stops it after a few seconds.
for _ in $(seq 100); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.05
done
