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

# Everyday lines ("12.5*4", "0.1+0.2", "100/7", ...) from a fixed
# pseudo-random sequence (Park-Miller, exact in any awk's arithmetic).
awk -v lines="$lines" 'BEGIN {
  n = split("12.5 0.1 0.2 100 7 4 123456.789 2.5 0.5 99 1 3.75 1.5e3 0.001 42", operand, " ")
  x = 20261215
  for (i = 0; i < lines; i++) {
    x = (x * 16807) % 2147483647; left = operand[x % n + 1]
    x = (x * 16807) % 2147483647; op = substr("+-*/", x % 4 + 1, 1)
    x = (x * 16807) % 2147483647; right = operand[x % n + 1]
    print left op right
  }
}' >"$work/lines"

# measure evaluator|baseline: runs that program on the lines, its replies
# going to "$work/NAME.out", and prints "ELAPSED CPU" in seconds.
measure() {
  local times status=0
  TIMEFORMAT='%3R %3U %3S'
  times=$({ time "$1" <"$work/lines" >"$work/$1.out" 2>"$work/stderr"; } 2>&1) || status=$?
  if ((status != 0)) || [[ -s $work/stderr ]]; then
    fail "the $1 failed with status $status: $(head -5 "$work/stderr")"
  fi
  awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' <<<"$times"
}

# One warm-up run of each fills the file cache and gives the outputs to check.
measure evaluator >/dev/null
measure baseline >/dev/null
# awk compares fields that look like numbers as numbers: "1E-5" equals "1e-05".
paste -d' ' "$work/evaluator.out" "$work/baseline.out" | awk -v lines="$lines" '
  $1 != "=" || $2 != $3 { print "line " NR ": duocalc-eval \"" $1 " " $2 "\", baseline \"" $3 "\""; bad++ }
  END { if (NR != lines) print NR " replies to " lines " lines"; exit bad > 0 || NR != lines }' >&2

alternate "$rounds" measure evaluator baseline
echo "$lines lines, $rounds rounds (medians)"
paste <(medians_of evaluator) <(medians_of baseline) | awk '{
  printf "duocalc-eval: %s s elapsed, %s s CPU\nC baseline:   %s s elapsed, %s s CPU\n", $1, $2, $3, $4
  printf "speed-up: %.2fx elapsed, %.2fx CPU (floor 2.5x)\n", $3 / $1, $4 / $2 }'
