#!/usr/bin/env bash
# Speed of quorvel-eval against the independent evaluator and bc, and of the engine alone.
#   bench/batch-speed.sh [build-dir] [rounds]
# Environment: CPU=n pins the one-core runs to core n (default: the last core this shell may
# use); REALS=n lines in the reals set (default 1000000), COUNT=n in the mixed, second and short
# sets (100000), a tenth of COUNT in the deep set.
#
# Before anything is timed, every set's output from quorvel-eval is compared byte for byte with
# the independent evaluator's, and the reals and mixed sets' line by line with bc's, as texts:
# bc writes .5 for 0.5 and 5 for a real quotient that quorvel-eval writes 5.0; nothing else is
# changed. Each round runs every measurement once, in turn, starting with the next one each
# round, so the machine's load falls on all of them alike; a ratio is the median of the ratios
# of the rounds, each of two runs in one round, and the times are the medians of the rounds.
set -euo pipefail

build=${1:-"$(dirname "$0")/../build"}
rounds=${2:-5}
count=${COUNT:-100000}
reals=${REALS:-1000000}
bin="$build/bin"
for tool in quorvel-eval independent_eval line_sets line_bench; do
    [ -x "$bin/$tool" ] || { echo "$bin/$tool not found (build first)" >&2; exit 2; }
done
for tool in bc taskset awk cmp /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 2; }
done
cpu=${CPU:-$(taskset -cp $$ | sed 's/.*: //; s/.*[,-]//')}
cores=$(nproc)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin/line_sets" reals "$reals" > "$work/reals.txt"
"$bin/line_sets" mixed "$count" > "$work/mixed.txt"
"$bin/line_sets" quorvel "$count" > "$work/quorvel.txt"
"$bin/line_sets" short "$count" > "$work/short.txt"
"$bin/line_sets" deep $((count / 10)) > "$work/deep.txt"
"$bin/line_sets" twins 10000 > "$work/twins.txt"
export BC_LINE_LENGTH=0

for set in reals mixed quorvel short deep; do
    "$bin/quorvel-eval" < "$work/$set.txt" > "$work/$set.eval" || true
    "$bin/independent_eval" < "$work/$set.txt" > "$work/$set.independent" || true
    cmp -s "$work/$set.eval" "$work/$set.independent" || {
        echo "$set set: quorvel-eval and the independent evaluator differ:" >&2
        cmp "$work/$set.eval" "$work/$set.independent" >&2 || true
        exit 1
    }
done
echo "every set: quorvel-eval's output is byte for byte the independent evaluator's"

# Where quorvel-eval says "Divide By Zero Error", bc writes nothing to standard output and its
# error to standard error.
for set in reals mixed; do
    bc -q < "$work/$set.txt" > "$work/$set.bc" 2> "$work/$set.bc-errors" || true
    bc_errors=$(grep -c 'Divide by zero' "$work/$set.bc-errors" || true)
    awk -v bc_errors="$bc_errors" -v set="$set" '
        # "" on each side makes the comparison one of texts, never of numbers
        function alike(bc, quorvel) {
            if (bc ~ /^-?\./) sub(/\./, "0.", bc)
            return ("" quorvel) == ("" bc) || (bc !~ /\./ && ("" quorvel) == (bc ".0"))
        }
        NR == FNR { eval[++n] = $0; next }
        { bc[++m] = $0 }
        END {
            j = 0; failed = 0; differ = 0
            for (i = 1; i <= n; i++) {
                if (eval[i] == "Divide By Zero Error") { failed++; continue }
                if (!alike(bc[++j], eval[i]) && differ++ < 5)
                    printf "line %d differs: quorvel-eval %s, bc %s\n", i, eval[i], bc[j] > "/dev/stderr"
            }
            if (differ || j != m || failed != bc_errors) {
                printf "the %s set is not read alike: %d differ, %d/%d lines, %d/%d failures\n",
                    set, differ, j, m, failed, bc_errors > "/dev/stderr"
                exit 1
            }
            printf "%s set: %d lines, %d failing, every text the same as bc'"'"'s\n", set, n, failed
        }' "$work/$set.eval" "$work/$set.bc"
done

nanoseconds() {
    local start end
    start=$(date +%s%N)
    "$@" > /dev/null 2>&1 || true
    end=$(date +%s%N)
    echo $(( end - start ))
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $cores cores; one-core runs on core $cpu"
: > "$work/times"
# name, set, and the command; one-core runs pinned to one core
measurements=(
    "independent reals 1 $bin/independent_eval"
    "q1 reals 1 $bin/quorvel-eval"
    "bc1 reals 1 bc -q"
    "qall reals all $bin/quorvel-eval"
    "mixed_i mixed 1 $bin/independent_eval"
    "mixed_q1 mixed 1 $bin/quorvel-eval"
    "second_i quorvel 1 $bin/independent_eval"
    "second_q1 quorvel 1 $bin/quorvel-eval"
    "short_i short 1 $bin/independent_eval"
    "short_q1 short 1 $bin/quorvel-eval"
    "deep_i deep 1 $bin/independent_eval"
    "deep_q1 deep 1 $bin/quorvel-eval"
    "mixed_bc1 mixed 1 bc -q"
    "mixed_qall mixed all $bin/quorvel-eval"
)
count_measurements=${#measurements[@]}
for ((round = 1; round <= rounds; round++)); do
    # each round starts with the next measurement, so that none always follows another
    for ((i = 0; i < count_measurements; i++)); do
        read -r name set cores command <<< "${measurements[$(((round + i) % count_measurements))]}"
        if [ "$cores" = 1 ]; then
            # shellcheck disable=SC2086 # the command's words
            echo "$round $name $(nanoseconds taskset -c "$cpu" $command < "$work/$set.txt")"
        else
            # shellcheck disable=SC2086
            echo "$round $name $(nanoseconds $command < "$work/$set.txt")"
        fi
    done >> "$work/times"
done
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"

awk -v rounds="$rounds" -v reals="$reals" -v count="$count" '
    function median(list, k,    n, i, j, t, v) {
        n = split(list, v, " ")
        for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
        return v[int((n + 1) / 2)]
    }
    { t[$1, $2] = $3; names[$2] = 1 }
    END {
        for (r = 1; r <= rounds; r++) {
            ratio_i = ratio_i " " t[r, "q1"] / t[r, "independent"]
            ratio_bc1 = ratio_bc1 " " t[r, "bc1"] / t[r, "q1"]
            ratio_bcall = ratio_bcall " " t[r, "bc1"] / t[r, "qall"]
            ratio_mixed = ratio_mixed " " t[r, "mixed_q1"] / t[r, "mixed_i"]
            ratio_second = ratio_second " " t[r, "second_q1"] / t[r, "second_i"]
            ratio_short = ratio_short " " t[r, "short_q1"] / t[r, "short_i"]
            ratio_deep = ratio_deep " " t[r, "deep_q1"] / t[r, "deep_i"]
            ratio_mixed_bc1 = ratio_mixed_bc1 " " t[r, "mixed_bc1"] / t[r, "mixed_q1"]
            ratio_mixed_bcall = ratio_mixed_bcall " " t[r, "mixed_bc1"] / t[r, "mixed_qall"]
            for (name in names) times[name] = times[name] " " t[r, name]
        }
        printf "medians of %d rounds; reals set %d lines, the others %d:\n", rounds, reals, count
        split("independent q1 bc1 qall", order, " ")
        label["independent"] = "independent evaluator, one core"
        label["q1"] = "quorvel-eval, one core"
        label["bc1"] = "bc -q, one core"
        label["qall"] = "quorvel-eval, all cores"
        for (i = 1; i <= 4; i++) {
            ns = median(times[order[i]])
            printf "  reals set, %-32s %7.3f s %9.0f lines/s %6.0f ns a line\n", label[order[i]], ns / 1e9, reals / ns * 1e9, ns / reals
        }
        printf "  reals set, quorvel-eval / independent evaluator, one core:  %5.2f (goal at most 1.0)\n", median(ratio_i)
        printf "  reals set, bc / quorvel-eval, one core:                     %5.1f (goal at least 7)\n", median(ratio_bc1)
        printf "  reals set, bc on one core / quorvel-eval on all cores:      %5.1f (goal at least 25)\n", median(ratio_bcall)
        printf "  mixed set, quorvel-eval / independent evaluator, one core:  %5.2f (goal at most 1.0)\n", median(ratio_mixed)
        printf "  mixed set, bc / quorvel-eval, one core:                     %5.1f (goal at least 7)\n", median(ratio_mixed_bc1)
        printf "  mixed set, bc on one core / quorvel-eval on all cores:      %5.1f (goal at least 25)\n", median(ratio_mixed_bcall)
        printf "  second set, quorvel-eval / independent evaluator, one core: %5.2f (goal at most 1.0)\n", median(ratio_second)
        printf "  short set, quorvel-eval / independent evaluator, one core:  %5.2f (goal at most 1.0)\n", median(ratio_short)
        printf "  deep set, quorvel-eval / independent evaluator, one core:   %5.2f (goal at most 1.0)\n", median(ratio_deep)
    }' "$work/times"

# Memory taken and given back shows as page faults: the minor faults of one run of each.
faults() {
    { /usr/bin/time -f %R taskset -c "$cpu" "$@" < "$work/reals.txt" 2>&1 >/dev/null || true; } |
        tail -n 1
}
echo "minor page faults on the reals set ($reals lines), one core:" \
    "quorvel-eval $(faults "$bin/quorvel-eval"), independent evaluator $(faults "$bin/independent_eval")" \
    "(goal: at most twice the independent evaluator's)"

echo "engine alone against the independent evaluator alone, one core, interleaved rounds:"
taskset -c "$cpu" "$bin/line_bench" "$work/reals.txt" | sed 's/^/  reals set: /'
taskset -c "$cpu" "$bin/line_bench" "$work/mixed.txt" | sed 's/^/  mixed set: /'
taskset -c "$cpu" "$bin/line_bench" "$work/quorvel.txt" | sed 's/^/  second set: /'
taskset -c "$cpu" "$bin/line_bench" --twins "$work/twins.txt" | sed 's/^/  failure cost: /'
