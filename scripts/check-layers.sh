#!/usr/bin/env bash
# Checks the layers by their includes: every project include names its folder, no folder
# includes one above it, and the toolkit-free folders include no Qt header. From the bottom up:
# numeric, engine and resources, services, the update check and controls, the update dialog and app;
# cli stands beside them on engine and services.
# Usage: check-layers.sh [SOURCE_DIR]   (the project's folder by default)
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"

# Each layer and the layers its files may include.
declare -A may_include=(
    [numeric]="numeric"
    [engine]="engine numeric"
    [resources]="resources"
    [services]="services engine numeric"
    [update]="update services engine numeric"
    [controls]="controls resources services engine numeric"
    [update/dialog]="update/dialog update controls resources services engine numeric"
    [app]="app update controls resources services engine numeric"
    [cli]="cli services engine numeric"
)
toolkit_free=" numeric engine resources services update cli "
# Code beside the layers, which may include any of them but must still name the folder.
others="tests bench fuzz"

layer_of() {
    case $1 in
    update/dialog/*) echo update/dialog ;;
    *) echo "${1%%/*}" ;;
    esac
}

failures=0
fail() {
    echo "check-layers: $*" >&2
    failures=$((failures + 1))
}

include_line='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"]'
qt_header='^(Q[A-Za-z]*|Qt[A-Za-z]*/.*|q[a-z]+\.h)$'
mapfile -t sources < <(find "${!may_include[@]}" $others -type f \
    \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) 2>/dev/null | sort -u)
while IFS= read -r match; do
    source=${match%%:*}
    rest=${match#*:}
    line_number=${rest%%:*}
    line=${rest#*:}
    [[ $source == bench/startup/* ]] && continue # stand-alone programs, built by their script
    [[ $line =~ $include_line ]] || continue
    layer=$(layer_of "$source")
    kind=${BASH_REMATCH[1]}
    header=${BASH_REMATCH[2]}
    closing='"'
    [ "$kind" = "<" ] && closing=">"
    where="$source:$line_number: #include $kind$header$closing"
    if [ "$kind" = "<" ]; then
        if [[ $toolkit_free == *" $layer "* && $header =~ $qt_header ]]; then
            fail "$where: $layer is toolkit-free"
        fi
        continue
    fi
    if [ ! -f "$header" ]; then
        fail "$where: name the header by its folder from the project's root"
        continue
    fi
    [ -n "${may_include[$layer]:-}" ] || continue
    target=$(layer_of "$header")
    if [[ " ${may_include[$layer]} " != *" $target "* ]]; then
        fail "$where: $layer may include only ${may_include[$layer]}"
    fi
done < <(grep -HnE "$include_line" "${sources[@]}")

if [ "$failures" -gt 0 ]; then
    echo "check-layers: $failures include(s) break the layers" >&2
    exit 1
fi
echo "check-layers: ${#sources[@]} files keep to their layers"
