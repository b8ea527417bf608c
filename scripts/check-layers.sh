#!/usr/bin/env bash
# Checks the layers by their includes: every project include names its folder, no folder
# includes one it does not build on, and the folders without Qt include no Qt header. The
# folders and what each builds on are the table below, which is the true graph of the link
# lines; the README's Layout shows the same table, as --print writes it, and the check fails
# when the two differ.
# Usage: check-layers.sh [--print] [SOURCE_DIR]   (the project's folder by default)
set -euo pipefail
print=false
if [ "${1:-}" = "--print" ]; then
    print=true
    shift
fi
root=${1:-$(dirname "$0")/..}
cd "$root"

# Each layer, from the bottom up, and the layers it builds on besides itself.
layers=(numeric engine resources services update controls update/dialog app cli independent)
declare -A builds_on=(
    [numeric]=""
    [engine]="numeric"
    [resources]=""
    [services]=""
    [update]="services"
    [controls]="resources services"
    [update/dialog]="update controls resources services"
    [app]="update controls resources services engine"
    [cli]="engine"
    [independent]="numeric"
)
# The folders whose sources include no Qt: resources/ is among them, though its images are
# built into a Qt resource library (quorvel_images links Qt Core), so it is not toolkit-free.
without_qt=" numeric engine resources services update cli independent "
# Code beside the layers, which may include any of them but must still name the folder.
others="tests bench fuzz"

# The table as the README shows it: "folder  builds on ...", one line each.
print_layers() {
    local layer
    for layer in "${layers[@]}"; do
        local on=${builds_on[$layer]}
        printf '%-14s builds on %s\n' "$layer/" "${on:-nothing of the project}"
    done
}
if $print; then
    print_layers
    exit 0
fi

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
mapfile -t sources < <(find "${layers[@]}" $others -type f \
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
        if [[ $without_qt == *" $layer "* && $header =~ $qt_header ]]; then
            fail "$where: $layer includes no Qt header"
        fi
        continue
    fi
    if [ ! -f "$header" ]; then
        fail "$where: name the header by its folder from the project's root"
        continue
    fi
    [ -n "${builds_on[$layer]+known}" ] || continue
    target=$(layer_of "$header")
    if [ "$target" != "$layer" ] && [[ " ${builds_on[$layer]} " != *" $target "* ]]; then
        fail "$where: $layer builds on ${builds_on[$layer]:-nothing of the project}"
    fi
done < <(grep -HnE "$include_line" "${sources[@]}")

# The README's table, between its marker and the end of the block that follows it.
if [ -f README.md ]; then
    shown=$(awk '/^<!-- scripts\/check-layers.sh --print -->$/ { marked = 1; next }
                 marked && /^```/ { if (inside) exit; inside = 1; next }
                 inside { print }' README.md)
    if [ "$shown" != "$(print_layers)" ]; then
        fail "README.md: the Layout's table of layers is not the one this script keeps" \
            "(scripts/check-layers.sh --print writes it)"
    fi
fi

if [ "$failures" -gt 0 ]; then
    echo "check-layers: $failures fault(s) in the layers" >&2
    exit 1
fi
echo "check-layers: ${#sources[@]} files keep to their layers"
