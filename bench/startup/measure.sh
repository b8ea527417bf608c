#!/usr/bin/env bash
# Start-up time and memory of the calculator window against two yardsticks, on one virtual X
# server, in the same run: a minimal Qt 6 Widgets program showing one dialog with one text label
# (bench/startup/minimal_dialog.cpp), and SpeedCrunch (Debian's speedcrunch) when it is installed.
#   start-up: from just before the process is started to the moment its first window is mapped
#             on the server (bench/startup/map_time.c asks the server every half millisecond),
#             median of the runs, and the median of each round's ratio of two programs
#   memory:   VmRSS two seconds after the window showed, median of the runs
# Usage: bench/startup/measure.sh [build-directory] [runs]   (defaults: build, 11)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
runs=${2:-11}

for tool in Xvfb gcc g++ pkg-config bc; do
    command -v "$tool" >/dev/null || { echo "measure.sh: $tool is missing" >&2; exit 1; }
done
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target quorvel >/dev/null
source bench/startup/session.sh

# The calculator runs from a copy, so its config.ini and history.ini are fresh ones; SpeedCrunch
# gets a home of its own for the same reason.
cp "$build/bin/quorvel" "$work/quorvel"
g++ -O2 -std=c++20 -fPIC bench/startup/minimal_dialog.cpp -o "$work/minimal_dialog" \
    $(pkg-config --cflags --libs Qt6Widgets)
mkdir -p "$work/home"

desktop_start
unset SESSION_MANAGER

programs=(quorvel minimal)
command -v speedcrunch >/dev/null && programs+=(speedcrunch)

# One run: prints "milliseconds-to-map rss-kib". The programs' own messages are dropped; a run
# that fails says why.
measure_once() {
    if ! case $1 in
        quorvel) (cd "$work" && ./map_time ./quorvel) ;;
        minimal) "$work/map_time" "$work/minimal_dialog" ;;
        speedcrunch) HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
            XDG_DATA_HOME="$work/home/.local/share" "$work/map_time" speedcrunch ;;
        esac 2>"$work/stderr.txt"; then
        echo "measure.sh: $1: $(grep '^map_time:' "$work/stderr.txt" | tail -n 1)" >&2
        return 1
    fi
}

# Warm the file cache once for each, then interleave the runs so that all three share the
# machine's state alike. Each round starts with the next program, so that none always runs
# right after another (the one after the calculator starts on a warmer machine), and the
# figures that compare are paired: the median of each round's ratio, which cancels most of the
# drift between rounds.
for name in "${programs[@]}"; do measure_once "$name" >/dev/null; done
for name in "${programs[@]}"; do : >"$work/$name.txt"; done
count=${#programs[@]}
for round in $(seq "$runs"); do
    for ((i = 0; i < count; i++)); do
        name=${programs[$(((round + i) % count))]}
        measure_once "$name" >>"$work/$name.txt"
    done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# The median of the per-round ratio of two programs' figures in column $3.
paired_ratio() {
    paste -d' ' "$work/$1.txt" "$work/$2.txt" | awk -v c="$3" '{ print $c / $(c + 2) }' | median
}

declare -A ms rss
printf '%-12s %14s %14s   (%s rounds, median, order rotated)\n' program "start-up (ms)" "RSS (MiB)" "$runs"
for name in "${programs[@]}"; do
    ms[$name]=$(cut -d' ' -f1 "$work/$name.txt" | median)
    rss[$name]=$(cut -d' ' -f2 "$work/$name.txt" | median)
    printf '%-12s %14s %14.1f\n' "$name" "${ms[$name]}" "$(echo "${rss[$name]} / 1024" | bc -l)"
done
echo
printf 'quorvel / minimal start-up, paired: %.2f (limit 1.00)\n' "$(paired_ratio quorvel minimal 1)"
if [ -n "${ms[speedcrunch]:-}" ]; then
    printf 'quorvel / speedcrunch start-up, paired: %.2f (limit 0.50)\n' \
        "$(paired_ratio quorvel speedcrunch 1)"
fi
printf 'quorvel - minimal RSS: %.1f MiB (limit 10)\n' \
    "$(echo "(${rss[quorvel]} - ${rss[minimal]}) / 1024" | bc -l)"
