#!/usr/bin/env bash
# Speed of quorvel-eval against bc, and of the engine against its failures and its yardstick.
#   bench/batch-speed.sh [build-dir] [rounds]
# Environment: CPU=n pins the one-core runs to core n (default: the last core this shell may
# use); COUNT=n lines per set (default 100000).
#
# The mixed set is read alike by both programs; their results are compared line by line before
# anything is timed. Each round runs every measurement once, in turn, so the machine's load
# falls on all of them alike; the figures are the medians of the rounds.
set -euo pipefail

build=${1:-"$(dirname "$0")/../build"}
rounds=${2:-5}
count=${COUNT:-100000}
bin="$build/bin"
for tool in quorvel-eval line_sets line_bench; do
    [ -x "$bin/$tool" ] || { echo "$bin/$tool not found (build first)" >&2; exit 2; }
done
for tool in bc taskset awk; do
    command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 2; }
done
cpu=${CPU:-$(taskset -cp $$ | sed 's/.*: //; s/.*[,-]//')}
cores=$(nproc)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin/line_sets" mixed "$count" > "$work/mixed.txt"
"$bin/line_sets" quorvel "$count" > "$work/quorvel.txt"
"$bin/line_sets" twins 10000 > "$work/twins.txt"
export BC_LINE_LENGTH=0

# Line by line: where quorvel-eval says "Divide By Zero Error", bc writes nothing to standard
# output and its error to standard error. Values are compared as decimal numbers (bc writes
# .5 for 0.5 and 5 for 5.0).
"$bin/quorvel-eval" < "$work/mixed.txt" > "$work/eval.out" || true
bc -q < "$work/mixed.txt" > "$work/bc.out" 2> "$work/bc.err" || true
bc_errors=$(grep -c 'Divide by zero' "$work/bc.err" || true)
awk -v bc_errors="$bc_errors" '
    function canonical(text) {
        sub(/^-?0*\./, (text ~ /^-/ ? "-0." : "0."), text)
        if (text ~ /\./) { sub(/0+$/, "", text); sub(/\.$/, "", text) }
        if (text == "-0") text = "0"
        return text
    }
    NR == FNR { eval[++n] = $0; next }
    { bc[++m] = $0 }
    END {
        j = 0; failed = 0; differ = 0
        for (i = 1; i <= n; i++) {
            if (eval[i] == "Divide By Zero Error") { failed++; continue }
            if (canonical(eval[i]) != canonical(bc[++j]) && differ++ < 5)
                printf "line %d differs: quorvel-eval %s, bc %s\n", i, eval[i], bc[j] > "/dev/stderr"
        }
        if (differ || j != m || failed != bc_errors) {
            printf "the mixed set is not read alike: %d differ, %d/%d lines, %d/%d failures\n",
                differ, j, m, failed, bc_errors > "/dev/stderr"
            exit 1
        }
        printf "mixed set: %d lines, %d failing, every result the same as bc'"'"'s\n", n, failed
    }' "$work/eval.out" "$work/bc.out"

seconds() {
    local start end
    start=$(date +%s%N)
    "$@" > /dev/null 2>&1 || true
    end=$(date +%s%N)
    echo $(( end - start ))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $cores cores; one-core runs on core $cpu"
: > "$work/times"
for ((round = 1; round <= rounds; round++)); do
    {
        echo "bc1 $(seconds taskset -c "$cpu" bc -q < "$work/mixed.txt")"
        echo "q1 $(seconds taskset -c "$cpu" "$bin/quorvel-eval" < "$work/mixed.txt")"
        echo "qall $(seconds "$bin/quorvel-eval" < "$work/mixed.txt")"
        echo "s1 $(seconds taskset -c "$cpu" "$bin/quorvel-eval" < "$work/quorvel.txt")"
        echo "sall $(seconds "$bin/quorvel-eval" < "$work/quorvel.txt")"
    } >> "$work/times"
done
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"
for key in bc1 q1 qall s1 sall; do
    declare "t_$key=$(awk -v k="$key" '$1 == k { print $2 }' "$work/times" | median)"
done

awk -v n="$count" -v bc1="$t_bc1" -v q1="$t_q1" -v qall="$t_qall" -v s1="$t_s1" -v sall="$t_sall" \
    -v rounds="$rounds" 'BEGIN {
    printf "medians of %d rounds, %d lines a set:\n", rounds, n
    printf "  bc -q, one core:                 %7.3f s  %9.0f lines/s\n", bc1 / 1e9, n / bc1 * 1e9
    printf "  quorvel-eval, one core:          %7.3f s  %9.0f lines/s  %5.1fx bc\n", q1 / 1e9, n / q1 * 1e9, bc1 / q1
    printf "  quorvel-eval, all cores:         %7.3f s  %9.0f lines/s  %5.1fx bc\n", qall / 1e9, n / qall * 1e9, bc1 / qall
    printf "  second set, one core:            %7.3f s  %9.0f lines/s  %5.2f of the mixed set\n", s1 / 1e9, n / s1 * 1e9, q1 / s1
    printf "  second set, all cores:           %7.3f s  %9.0f lines/s  %5.2f of the mixed set\n", sall / 1e9, n / sall * 1e9, qall / sall
}'

echo "engine alone, one core, interleaved rounds:"
taskset -c "$cpu" "$bin/line_bench" "$work/mixed.txt" | sed 's/^/  mixed set: /'
taskset -c "$cpu" "$bin/line_bench" "$work/quorvel.txt" | sed 's/^/  second set: /'
taskset -c "$cpu" "$bin/line_bench" --twins "$work/twins.txt" | sed 's/^/  failure cost: /'
