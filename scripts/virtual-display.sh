# Sourced by the scripts that show windows: starts an Xvfb server on a free display and points
# DISPLAY at it. The caller keeps $server to stop it, and gives a folder for the display number.
#   start_virtual_display WORK_DIR
start_virtual_display() {
    local work=$1
    # Xvfb chooses a free display and writes its number to descriptor 3.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    server=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(head -n1 "$work/display")"
    export QT_QPA_PLATFORM=xcb
}
