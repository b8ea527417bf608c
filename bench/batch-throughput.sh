#!/usr/bin/env bash
# Times quorvel-eval on a batch of 100,000 integer expressions read from standard input, and
# bc on the same file, and prints both rates.
#   bench/batch-throughput.sh [path/to/quorvel-eval] [count]
set -euo pipefail

eval_tool=${1:-"$(dirname "$0")/../build/bin/quorvel-eval"}
count=${2:-100000}
[ -x "$eval_tool" ] || { echo "quorvel-eval not found at $eval_tool (build it first)" >&2; exit 2; }
command -v bc >/dev/null || { echo "bc is needed for the comparison" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
input="$work/expressions.txt"

# 5 to 15 operators each: integers of 1 to 3 digits, + - *, and some bracketed pairs.
awk -v count="$count" 'BEGIN {
    srand(20240611);
    split("+ - *", ops, " ");
    for (i = 0; i < count; i++) {
        operators = 5 + int(rand() * 11);
        line = int(rand() * 999) + 1;
        used = 0;
        while (used < operators) {
            line = line ops[1 + int(rand() * 3)];
            used++;
            if (used < operators && rand() < 0.3) {
                line = line "(" (int(rand() * 999) + 1) ops[1 + int(rand() * 3)] (int(rand() * 999) + 1) ")";
                used++;
            } else {
                line = line (int(rand() * 999) + 1);
            }
        }
        print line;
    }
}' > "$input"

bytes=$(wc -c < "$input")
now() { date +%s.%N; }
seconds() { echo "$2 - $1" | bc -l; }

start=$(now)
"$eval_tool" < "$input" > "$work/eval.out"
eval_seconds=$(seconds "$start" "$(now)")

start=$(now)
bc -q < "$input" > "$work/bc.out"
bc_seconds=$(seconds "$start" "$(now)")

[ "$(wc -l < "$work/eval.out")" -eq "$count" ] || { echo "quorvel-eval printed a wrong number of lines" >&2; exit 1; }

awk -v n="$count" -v bytes="$bytes" -v e="$eval_seconds" -v b="$bc_seconds" 'BEGIN {
    printf "expressions: %d (%.1f bytes on average)\n", n, bytes / n;
    printf "quorvel-eval: %.3f s, %.0f expressions/s\n", e, n / e;
    printf "bc -q:        %.3f s, %.0f expressions/s\n", b, n / b;
    printf "ratio:        %.1fx\n", b / e;
}'
