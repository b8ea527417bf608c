#!/usr/bin/env bash
# Start-up of the calculator with a history file of a million lines against its start-up with
# none, in the same run (bench/startup/compare.sh, paired): two copies of the same build, one
# with a history.ini of LINES lines (default 1000000) beside it. The lines are short numbers
# of a hundred kinds, so the file (3.9 MB) is read whole, and every line is searched among the
# entries. With a third argument, a quorvel binary of another build (the one before a change),
# its two copies run in the same rounds, paired with the same first program.
#   bench/startup/history.sh [build-directory] [runs] [before-binary]   (defaults: build, 61)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
runs=${2:-61}
before=${3:-}
lines=${LINES:-1000000}
cmake --build "$build" --target quorvel >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/none" "$work/history"
cp "$build/bin/quorvel" "$work/none/quorvel"
cp "$build/bin/quorvel" "$work/history/quorvel"
awk -v lines="$lines" 'BEGIN { for (i = 0; i < lines; i++) printf "%d\r\n", i % 100 }' \
    >"$work/history/history.ini"
programs=("$work/none/quorvel" "$work/history/quorvel")
if [ -n "$before" ]; then
    mkdir "$work/before-none" "$work/before-history"
    cp "$before" "$work/before-none/quorvel"
    cp "$before" "$work/before-history/quorvel"
    cp "$work/history/history.ini" "$work/before-history/history.ini"
    programs+=("$work/before-none/quorvel" "$work/before-history/quorvel")
fi
echo "history.ini: $lines lines, $(wc -c <"$work/history/history.ini") bytes;" \
    "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
bench/startup/compare.sh "$runs" "${programs[@]}"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
