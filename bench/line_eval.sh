#!/usr/bin/env bash
# Whole-process speed of duocalc-eval against a plain C program doing the same
# work (line_eval_baseline.c) on the same generated everyday lines, file to
# file, in alternating rounds, by the medians of elapsed and CPU time. Every
# run must answer every line, and both programs' results must agree.
# Usage: bench/line_eval.sh BUILD-DIR [ROUNDS] [LINES]
set -euo pipefail
export LC_ALL=C  # the baseline reads "12.5" with the locale's decimal point
source "$(dirname "$0")/lib.sh"

build=$1
rounds=${2:-11}
lines=${3:-300000}
evaluator() { "$build/cli/duocalc-eval" --separator .; }
baseline() { "$build/bench/duocalc_line_eval_baseline"; }

everyday_lines "$lines" >"$work/lines"

# One warm-up run of each fills the file cache and gives the outputs to check.
time_on_lines evaluator >/dev/null
time_on_lines baseline >/dev/null
# awk compares fields that look like numbers as numbers: "1E-5" equals "1e-05".
paste -d' ' "$work/evaluator.out" "$work/baseline.out" | awk -v lines="$lines" '
  $1 != "=" || $2 != $3 { print "line " NR ": duocalc-eval \"" $1 " " $2 "\", baseline \"" $3 "\""; bad++ }
  END { if (NR != lines) print NR " replies to " lines " lines"; exit bad > 0 || NR != lines }' >&2

alternate "$rounds" time_on_lines evaluator baseline
echo "$lines lines, $rounds rounds (medians)"
paste <(medians_of evaluator) <(medians_of baseline) | awk '{
  printf "duocalc-eval: %s s elapsed, %s s CPU\nC baseline:   %s s elapsed, %s s CPU\n", $1, $2, $3, $4
  printf "speed-up: %.2fx elapsed, %.2fx CPU (floor 2.5x)\n", $3 / $1, $4 / $2 }'
