#!/usr/bin/env bash
# The layout check on a small file of its own: each row lays one line out wrongly, and the check
# must fail naming that file and line; --fix must then lay it out so that the check passes.
set -euo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-format.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cp "$(dirname "$check")/../.clang-format" "$tree/"
file=$tree/engine/Sample.h
mkdir -p "$(dirname "$file")"
good=$'#pragma once\n\n#include <string>\n\nint Twice(int value) {\n    return 2 * value;\n}'
printf '%s\n' "$good" >"$file"
"$check" "$file" >/dev/null 2>&1 || { echo "FAIL: a file laid out as .clang-format says failed" >&2; exit 1; }

failed=0
# name | line number | the line in place of the good one
while IFS='|' read -r name number line; do
    awk -v n="$number" -v l="$line" 'NR == n { print l; next } { print }' <<<"$good" >"$file"
    if report=$("$check" "$file" 2>&1); then
        echo "FAIL $name: passed" >&2
        failed=1
    elif [[ $report != *"$file:$number:"* ]]; then
        echo "FAIL $name: the report does not name $file:$number:" >&2
        echo "$report" >&2
        failed=1
    elif ! "$check" --fix "$file" || ! "$check" "$file" >/dev/null 2>&1; then
        echo "FAIL $name: --fix did not lay the file out" >&2
        failed=1
    fi
done <<'ROWS'
IndentOfTwo|6|  return 2 * value;
SpaceBeforeParenthesis|5|int Twice (int value) {
NoSpaceBeforeBrace|5|int Twice(int value){
TwoSpacesAroundOperator|6|    return 2  *  value;
ROWS
exit "$failed"
