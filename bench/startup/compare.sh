#!/usr/bin/env bash
# Start-up of several programs against each other, on one virtual X server, runs interleaved so
# that all share the machine's state alike: the milliseconds from just before each process is
# started to the mapping of its first window (bench/startup/map_time.c), median and quartiles.
# Memory is read at once, not after settling; bench/startup/measure.sh gives the settled figure.
# Each program after the first also gets its paired difference to the first: the median and
# quartiles of (its time - the first's time) over the rounds, each round running every program
# once, which cancels most of the machine's drift between rounds.
#   bench/startup/compare.sh RUNS PROGRAM [PROGRAM...]
# Each PROGRAM is a path (run from its own directory, with its files beside it) or a command.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 RUNS PROGRAM [PROGRAM...]" >&2; exit 2; }
runs=$1
shift
source "$(dirname "$0")/session.sh"
desktop_start
export MAP_TIME_SETTLE_SECONDS=0
unset SESSION_MANAGER

# The programs' own messages are dropped; a run that fails says why.
measure_once() {
    if ! if [ -x "$1" ] && [[ $1 == */* ]]; then
        (cd "$(dirname "$1")" && "$work/map_time" "./$(basename "$1")")
    else
        "$work/map_time" "$1"
    fi 2>"$work/stderr.txt"; then
        echo "compare.sh: $1: $(grep '^map_time:' "$work/stderr.txt" | tail -n 1)" >&2
        return 1
    fi
}

for program in "$@"; do measure_once "$program" >/dev/null; done
index=0
for program in "$@"; do : >"$work/$index.txt"; index=$((index + 1)); done
# Each round starts with the next program, so that none always runs right after another.
programs=("$@")
count=${#programs[@]}
for round in $(seq 0 $((runs - 1))); do
    for step in $(seq 0 $((count - 1))); do
        index=$(((round + step) % count))
        measure_once "${programs[$index]}" >>"$work/$index.txt"
    done
done

printf '%-40s %8s %8s %8s %9s   (%s runs)\n' program q1 median q3 "RSS MiB" "$runs"
index=0
for program in "$@"; do
    cut -d' ' -f1 "$work/$index.txt" | sort -n | awk -v name="$program" '{ v[NR] = $1 } END {
        printf "%-40s %8s %8s %8s", name, v[int((NR + 3) / 4)], v[int((NR + 1) / 2)], v[int((3 * NR + 3) / 4)] }'
    cut -d' ' -f2 "$work/$index.txt" | sort -n | awk '{ v[NR] = $1 } END { printf " %9.1f\n", v[int((NR + 1) / 2)] / 1024 }'
    index=$((index + 1))
done

[ $# -ge 2 ] || exit 0
printf '\n%-40s %8s %8s %8s   (ms, paired with %s)\n' difference q1 median q3 "$1"
index=1
for program in "${@:2}"; do
    paste -d' ' <(cut -d' ' -f1 "$work/$index.txt") <(cut -d' ' -f1 "$work/0.txt") |
        awk '{ print $1 - $2 }' | sort -g | awk -v name="$program" '{ v[NR] = $1 } END {
        printf "%-40s %8.1f %8.1f %8.1f\n", name, v[int((NR + 3) / 4)], v[int((NR + 1) / 2)], v[int((3 * NR + 3) / 4)] }'
    index=$((index + 1))
done
