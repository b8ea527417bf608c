#!/usr/bin/env bash
# Makes the README's screenshots of the calculator on a virtual X server:
#   docs/images/main-collapsed.png  after a calculation, other formats hidden
#   docs/images/main-expanded.png   the same with "Show the results of other formats" ticked
#   docs/images/setbit.png          the bit-width dialog (Ctrl+B)
#   docs/images/help-menu.png       the Help menu opened with Alt+H over the window
#   docs/images/about.png           the about box, from Help > About
# Usage: scripts/screenshots.sh [BUILD_DIR [OUT_DIR]]   (from the repository's root; by default
# build, where quorvel is built, and docs/images; another OUT_DIR leaves the README's pictures be)
# Needs Xvfb, xdotool and ImageMagick's import. The program runs from a copy in a temporary
# directory, so no config.ini or history.ini of a real installation is touched. The mouse is
# kept off the window and the keyboard focus off the text boxes, so no hover state or blinking
# caret makes one run's pictures differ from another's.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/virtual-desktop.sh
build=${1:-build}
out=${2:-docs/images}

for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "screenshots.sh: $tool is missing" >&2; exit 1; }
done
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target quorvel >/dev/null

work=$(mktemp -d)
trap 'desktop_stop; rm -rf "$work"' EXIT

cp "$build/bin/quorvel" "$work/quorvel"
printf '3.14*(1+3)\r\n2147483647+1\r\n' >"$work/history.ini"

desktop_start

shoot() { # WINDOW FILE
    desktop_shot "$out/$2" -window "$1"
    echo "wrote $out/$2"
}

# A popup is a window of its own, so the picture of one over the main window is cut from the
# whole screen at the main window's place.
shoot_over() { # WINDOW FILE
    local geometry position size
    geometry=$(xdotool getwindowgeometry "$1")
    position=$(echo "$geometry" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/+\1+\2/p')
    size=$(echo "$geometry" | sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p')
    desktop_shot "$out/$2" -window root -crop "$size$position" +repage
    echo "wrote $out/$2"
}

mkdir -p "$out"
xdotool mousemove 0 0
desktop_launch bash -c 'cd "$1" && exec ./quorvel' quorvel "$work"
main=$(desktop_window "$desktop_program")
desktop_focus "$main"

desktop_type '0x5175 * 0x10000 + 0x6F72'
desktop_keys Return
# Tab to the copy option, so the focus rests on a check box rather than a blinking caret.
desktop_keys Tab Tab Tab Tab
shoot "$main" main-collapsed.png

collapsed=$(desktop_size "$main")
desktop_keys Tab space
desktop_wait_resize "$main" "$collapsed"
shoot "$main" main-expanded.png

desktop_keys ctrl+b
setbit=$(desktop_window "$desktop_program" "$main")
shoot "$setbit" setbit.png
desktop_keys Escape
desktop_wait_gone "$setbit"
desktop_focus "$main"

# Alt+H opens the Help menu with its first item highlighted.
desktop_keys alt+h
menu=$(desktop_window "$desktop_program" "$main")
shoot_over "$main" help-menu.png
desktop_keys Escape
desktop_wait_gone "$menu"

# Help > About, the first item.
desktop_keys alt+h
menu=$(desktop_window "$desktop_program" "$main")
desktop_keys Return
desktop_wait_gone "$menu"
about=$(desktop_window "$desktop_program" "$main")
[ "$(xdotool getwindowname "$about")" = "About Calculator" ] ||
    desktop_fail "Help's first item opened \"$(xdotool getwindowname "$about")\", not the about box"
shoot "$about" about.png
desktop_keys Escape
desktop_wait_gone "$about"
# The clean-up ends the calculator: after Alt+H and Esc the menu bar keeps the keyboard, so an
# Esc here would not reach the window.
