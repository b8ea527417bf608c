#!/usr/bin/env bash
# Checks that the project's C++ sources are laid out as .clang-format says, with clang-format 14
# (another version lays some lines out differently): every line that would change is reported
# as FILE:LINE:COLUMN. With --fix the files are rewritten in place instead.
# Usage: check-format.sh [--fix] [FILE...]   (all tracked .h and .cpp files by default)
# The files named in scripts/format-pending.txt, if it is there, are left out of the check (not
# out of --fix) until the branches that change them have landed and the list is deleted.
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
    mapfile -t files < <(git ls-files -- '*.h' '*.cpp')
fi
if [ -n "$fix" ]; then
    [ ${#files[@]} -eq 0 ] || "$formatter" -i -- "${files[@]}"
    exit 0
fi
pending=scripts/format-pending.txt
if [ $# -eq 0 ] && [ -e "$pending" ]; then
    mapfile -t files < <(comm -13 <(grep -v '^#' "$pending" | sort) \
        <(printf '%s\n' "${files[@]}" | sort))
    echo "check-format: $(grep -vc '^#' "$pending") files of $pending not checked yet"
fi
[ ${#files[@]} -gt 0 ] || exit 0
# clang-format reports each fault as "FILE:LINE:COLUMN: error: ..." with the line and a caret.
if ! report=$("$formatter" --dry-run -Werror -- "${files[@]}" 2>&1); then
    grep ': error: ' <<<"$report" | sed 's/: error: .*/: not laid out as .clang-format says/' >&2
    echo "check-format: scripts/check-format.sh --fix lays these files out" >&2
    exit 1
fi
