#!/usr/bin/env bash
# Start-up of the calculator with a history file of a million lines against its start-up with
# none, in the same run (bench/startup/compare.sh, paired): two copies of the same build, one
# with a history.ini of LINES lines (default 1000000) beside it. The lines are short numbers
# of a hundred kinds, so the file (3.9 MB) is read whole within the 4 MiB the calculator reads
# of it, and every line is searched among the entries.
#   bench/startup/history.sh [build-directory] [runs]   (defaults: build, 61)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
runs=${2:-61}
lines=${LINES:-1000000}
cmake --build "$build" --target quorvel >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/none" "$work/history"
cp "$build/bin/quorvel" "$work/none/quorvel"
cp "$build/bin/quorvel" "$work/history/quorvel"
awk -v lines="$lines" 'BEGIN { for (i = 0; i < lines; i++) printf "%d\r\n", i % 100 }' \
    >"$work/history/history.ini"
echo "history.ini: $lines lines, $(wc -c <"$work/history/history.ini") bytes;" \
    "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
bench/startup/compare.sh "$runs" "$work/none/quorvel" "$work/history/quorvel"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
