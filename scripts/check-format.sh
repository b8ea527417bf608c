#!/usr/bin/env bash
# Checks that the project's C++ sources are laid out as .clang-format says, with clang-format 14
# (another version lays some lines out differently): every line that would change is reported
# as FILE:LINE:COLUMN. With --fix the files are rewritten in place instead.
# Usage: check-format.sh [--fix] [FILE...]   (all tracked .h and .cpp files by default)
set -euo pipefail
cd "$(dirname "$0")/.."

fix=
if [ "${1:-}" = --fix ]; then
    fix=1
    shift
fi

formatter=
for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null &&
        "$candidate" --version | grep -q 'clang-format version 14\.'; then
        formatter=$candidate
        break
    fi
done
[ -n "$formatter" ] || { echo "check-format: clang-format 14 is not installed" >&2; exit 1; }

if [ $# -gt 0 ]; then
    files=("$@")
else
    # Fails outside a git checkout rather than checking nothing.
    tracked=$(git ls-files -- '*.h' '*.cpp')
    mapfile -t files <<<"$tracked"
fi
if [ -n "$fix" ]; then
    [ ${#files[@]} -eq 0 ] || "$formatter" -i -- "${files[@]}"
    exit 0
fi
[ ${#files[@]} -gt 0 ] || exit 0
# clang-format reports each fault as "FILE:LINE:COLUMN: error: ..." with the line and a caret.
# A fault in the indent of a line starts at the line break before it; it is named by the line
# it indents.
if ! report=$("$formatter" --dry-run -Werror -- "${files[@]}" 2>&1); then
    sed -n 's/^\(.*\):\([0-9]*\):\([0-9]*\): error: .*/\1\t\2\t\3/p' <<<"$report" |
        while IFS=$'\t' read -r file line column; do
            # Columns count bytes.
            export LC_ALL=C
            text=$(sed -n "${line}p" "$file")
            if [ "$column" -gt "${#text}" ]; then
                line=$((line + 1))
                column=1
            fi
            echo "$file:$line:$column: not laid out as .clang-format says"
        done | uniq >&2
    echo "check-format: scripts/check-format.sh --fix lays these files out" >&2
    exit 1
fi
