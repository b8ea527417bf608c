#!/usr/bin/env bash
# The catalogues are up to date and complete: lupdate over the program's sources changes none of
# them (no text of a window is missing, none is left over), and lrelease finds every message
# translated.
# Usage: check-catalogues.sh LUPDATE LRELEASE SOURCE_DIR OPTIONS... -- CATALOGUES... -- SOURCES...
set -euo pipefail
lupdate=$1 lrelease=$2 source_dir=$3
shift 3
options=()
while [ "$1" != "--" ]; do options+=("$1"); shift; done
shift
catalogues=()
while [ "$1" != "--" ]; do catalogues+=("$1"); shift; done
shift
sources=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
for catalogue in "${catalogues[@]}"; do
    name=$(basename "$catalogue")
    cp "$catalogue" "$work/$name"
    "$lupdate" -I "$source_dir" "${options[@]}" "${sources[@]}" -ts "$work/$name" >/dev/null
    if ! cmp -s "$catalogue" "$work/$name"; then
        echo "check-catalogues: $name is not what lupdate makes of the sources:" >&2
        diff -u "$catalogue" "$work/$name" >&2 || true
        failures=$((failures + 1))
    fi
    report=$("$lrelease" "$catalogue" -qm "$work/${name%.ts}.qm")
    if ! grep -q ' finished and 0 unfinished)' <<<"$report" || grep -q 'Ignored' <<<"$report"; then
        echo "check-catalogues: $name is not complete: $report" >&2
        failures=$((failures + 1))
    fi
done
# A catalogue in translations/ that the build does not name would be left out of the program
# without a word: each is named in app/CMakeLists.txt's list of languages.
# Looked up in a set, not through `printf | grep -q`: grep -q leaves at the first match, and
# under pipefail printf's SIGPIPE then reads as a catalogue missing, now and then.
declare -A named=()
for catalogue in "${catalogues[@]}"; do named["$catalogue"]=1; done
for present in "$source_dir"/translations/quorvel_*.ts; do
    [ -e "$present" ] || continue
    if [ -z "${named["$present"]:-}" ]; then
        echo "check-catalogues: $(basename "$present") is not among the languages that" \
            "app/CMakeLists.txt names (quorvel_languages)" >&2
        failures=$((failures + 1))
    fi
done
# The English catalogue is the one a session without a language gets, so it must be among them.
[ -n "${named["$source_dir/translations/quorvel_en.ts"]:-}" ] \
    || { echo "check-catalogues: no quorvel_en.ts among the catalogues" >&2; exit 1; }
[ "$failures" -eq 0 ] || exit 1
echo "check-catalogues: ${#catalogues[@]} catalogues, complete and up to date"
