# Sourced by the shell scripts that drive the real program on a virtual X desktop (the packaging
# check and the screenshot script). It keeps the rules of scripts/desktop-deadlines.env, which
# the C++ and Python harnesses of tests/e2e keep too: every wait asks for a state until it is
# there and fails, naming it, at the deadline; none sleeps a fixed time.
#
#   desktop_start [--window-manager]  Xvfb on a display it picks itself (DISPLAY is exported),
#                                     and openbox on it when asked
#   desktop_stop                      ends the program, the window manager and the server
#   desktop_launch COMMAND...         starts the program in the background: $desktop_program
#   desktop_window PID [KNOWN...]     waits for a visible window of PID not among KNOWN; its id
#   desktop_focus WINDOW              gives WINDOW the keyboard and waits until it has it
#   desktop_type TEXT, desktop_keys KEY...   a person's typing, through XTEST
#   desktop_wait WHAT COMMAND...      runs COMMAND until it succeeds
#   desktop_wait_gone WINDOW          waits until WINDOW is no longer shown
#   desktop_wait_resize WINDOW SIZE   waits until WINDOW is no longer SIZE (desktop_size)
#   desktop_wait_exit PID             waits until the program has ended; its exit status
#   desktop_shot FILE IMPORT-ARGS...  a screenshot with ImageMagick's import, once it is settled
# A caller stops the desktop in its own EXIT trap. A failed wait prints "FAIL: ..." and exits.

source "$(dirname "${BASH_SOURCE[0]}")/desktop-deadlines.env"

desktop_dir=
desktop_server=
desktop_window_manager=
desktop_program=

desktop_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

desktop_now_ms() {
    local now=${EPOCHREALTIME/[.,]/}
    echo $((now / 1000))
}

desktop_sleep_ms() { # MILLISECONDS: the pause between two questions, never a wait for a state
    sleep "$(($1 / 1000)).$(printf '%03d' $(($1 % 1000)))"
}

desktop_wait() { # WHAT COMMAND...
    local what=$1 deadline
    shift
    deadline=$(($(desktop_now_ms) + QUORVEL_DESKTOP_PATIENCE_S * 1000))
    until "$@"; do
        [ "$(desktop_now_ms)" -lt "$deadline" ] ||
            desktop_fail "no $what within $QUORVEL_DESKTOP_PATIENCE_S s"
        desktop_sleep_ms "$QUORVEL_DESKTOP_POLL_MS"
    done
}

desktop_start() { # [--window-manager]
    local tool
    for tool in Xvfb xdotool xprop xwininfo import; do
        command -v "$tool" >/dev/null || desktop_fail "$tool is not installed"
    done
    desktop_dir=$(mktemp -d)
    # Xvfb writes the number of the free display it took to descriptor 3 once it listens.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$desktop_dir/display" \
        2>"$desktop_dir/server.log" &
    desktop_server=$!
    desktop_wait "display number from Xvfb" desktop_server_listens
    export DISPLAY=":$(head -n 1 "$desktop_dir/display")"
    export QT_QPA_PLATFORM=xcb
    desktop_wait "connection to the X server on $DISPLAY" desktop_server_answers
    if [ "${1:-}" = --window-manager ]; then
        command -v openbox >/dev/null || desktop_fail "openbox is not installed"
        mkdir -p "$desktop_dir/wm"
        HOME=$desktop_dir/wm XDG_CONFIG_HOME=$desktop_dir/wm/config \
            XDG_CACHE_HOME=$desktop_dir/wm/cache openbox >/dev/null 2>&1 &
        desktop_window_manager=$!
        desktop_wait "window manager on $DISPLAY" desktop_window_manager_runs
    fi
}

desktop_server_listens() {
    kill -0 "$desktop_server" || desktop_fail "Xvfb ended: $(cat "$desktop_dir/server.log")"
    [ -s "$desktop_dir/display" ]
}

desktop_server_answers() {
    xdotool getdisplaygeometry >/dev/null 2>&1
}

# A window manager that manages the screen names its check window on the root.
desktop_window_manager_runs() {
    kill -0 "$desktop_window_manager" || desktop_fail "openbox ended"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

desktop_stop() {
    local pid
    for pid in "$desktop_program" "$desktop_window_manager" "$desktop_server"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    desktop_program= desktop_window_manager= desktop_server=
    [ -z "$desktop_dir" ] || rm -rf "$desktop_dir"
    desktop_dir=
}

desktop_launch() { # COMMAND...
    # The program speaks the tester's language otherwise; the scripts read its own texts.
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "$@" &
    desktop_program=$!
}

desktop_new_window() { # PID KNOWN...
    local pid=$1 id known
    shift
    kill -0 "$pid" || desktop_fail "the program ended before it showed the window"
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        for known in "$@"; do
            [ "$id" != "$known" ] || continue 2
        done
        echo "$id"
        return 0
    done
    return 1
}

desktop_window() { # PID [KNOWN...]
    desktop_wait "new window of process $1" desktop_new_window "$@"
}

desktop_has_focus() { # WINDOW
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    # Asked again each round: a window that is not viewable yet refuses the focus.
    if [ -n "$desktop_window_manager" ]; then
        xdotool windowactivate "$1" 2>/dev/null
    else
        xdotool windowfocus "$1" 2>/dev/null
    fi
    return 1
}

desktop_focus() { # WINDOW
    desktop_wait "keyboard focus on window $1" desktop_has_focus "$1"
}

desktop_type() { # TEXT
    xdotool type --delay "$QUORVEL_DESKTOP_KEY_DELAY_MS" -- "$1"
}

desktop_keys() { # KEY...
    xdotool key --delay "$QUORVEL_DESKTOP_KEY_DELAY_MS" "$@"
}

desktop_hidden() { # WINDOW
    ! xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'
}

desktop_wait_gone() { # WINDOW
    desktop_wait "end of window $1" desktop_hidden "$1"
}

# The window's size as xdotool reports it, for desktop_wait_resize.
desktop_size() { # WINDOW
    xdotool getwindowgeometry "$1" 2>/dev/null | sed -n 's/.*Geometry: //p'
}

desktop_resized() { # WINDOW SIZE
    local now
    now=$(desktop_size "$1")
    [ -n "$now" ] && [ "$now" != "$2" ]
}

desktop_wait_resize() { # WINDOW SIZE
    desktop_wait "new size of window $1" desktop_resized "$1" "$2"
}

desktop_ended() { # PID
    ! kill -0 "$1" 2>/dev/null
}

desktop_wait_exit() { # PID
    local status=0
    desktop_wait "end of process $1" desktop_ended "$1"
    wait "$1" || status=$?
    [ "$1" != "$desktop_program" ] || desktop_program=
    return "$status"
}

# Two pictures a moment apart agree: the last repaint has reached the server.
desktop_settled() { # FILE IMPORT-ARGS...
    local file=$1
    shift
    import "$@" -depth 8 "ppm:$desktop_dir/shot.ppm" 2>/dev/null || return 1
    if cmp -s "$desktop_dir/shot.ppm" "$desktop_dir/last.ppm"; then
        mv "$desktop_dir/shot.ppm" "$file"
        return 0
    fi
    mv "$desktop_dir/shot.ppm" "$desktop_dir/last.ppm"
    desktop_sleep_ms "$QUORVEL_DESKTOP_SETTLE_MS"
    return 1
}

desktop_shot() { # FILE IMPORT-ARGS...
    local file=$1
    shift
    rm -f "$desktop_dir/last.ppm"
    desktop_wait "settled picture for $file" desktop_settled "$desktop_dir/settled.ppm" "$@"
    convert "$desktop_dir/settled.ppm" "$file"
}
