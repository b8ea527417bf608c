# What the start-up scripts share, sourced by them: the desktop harness, a scratch folder
# ($work) that goes at exit together with the virtual X server and whatever runs on it, and
# map_time built into that folder. The server itself is started by the script, with
# desktop_start, once everything it needs is built.
startup_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$startup_dir/../../scripts/virtual-desktop.sh"

work=$(mktemp -d)
startup_cleanup() {
    desktop_stop
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap startup_cleanup EXIT

gcc -O2 "$startup_dir/map_time.c" -o "$work/map_time" $(pkg-config --cflags --libs x11)
