# Sourced by the benchmarks: scripts/lib.sh's helpers, rounds and their medians.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

# alternate ROUNDS MEASURE NAME NAME: ROUNDS rounds of "MEASURE NAME" for both
# names, the figures of each appended to "$work/NAME.times", one line a round.
# The two take turns at going first, so that drift hits both alike.
alternate() {
  local rounds=$1 measure=$2 order=("$3" "$4") name
  for _ in $(seq "$rounds"); do
    for name in "${order[@]}"; do "$measure" "$name" >>"$work/$name.times"; done
    order=("${order[1]}" "${order[0]}")
  done
}

# The median of the first column of standard input.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# The medians of columns 1 and 2 of "$work/NAME.times", on one line.
medians_of() {
  paste <(cut -d' ' -f1 "$work/$1.times" | median) <(cut -d' ' -f2 "$work/$1.times" | median)
}

# everyday_lines COUNT: COUNT everyday input lines ("12.5*4", "0.1+0.2",
# "100/7", ...) from a fixed pseudo-random sequence (Park-Miller, exact in any
# awk's arithmetic), the same on every run.
everyday_lines() {
  awk -v lines="$1" 'BEGIN {
    n = split("12.5 0.1 0.2 100 7 4 123456.789 2.5 0.5 99 1 3.75 1.5e3 0.001 42", operand, " ")
    x = 20261215
    for (i = 0; i < lines; i++) {
      x = (x * 16807) % 2147483647; left = operand[x % n + 1]
      x = (x * 16807) % 2147483647; op = substr("+-*/", x % 4 + 1, 1)
      x = (x * 16807) % 2147483647; right = operand[x % n + 1]
      print left op right
    }
  }'
}

# time_on_lines NAME: runs the command or function NAME on "$work/lines", its
# replies going to "$work/NAME.out", and prints "ELAPSED CPU" in seconds; a
# failure or anything on standard error ends the script.
time_on_lines() {
  local times status=0
  TIMEFORMAT='%3R %3U %3S'
  times=$({ time "$1" <"$work/lines" >"$work/$1.out" 2>"$work/stderr"; } 2>&1) || status=$?
  if ((status != 0)) || [[ -s $work/stderr ]]; then
    fail "the $1 failed with status $status: $(head -5 "$work/stderr")"
  fi
  awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' <<<"$times"
}
