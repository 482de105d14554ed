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
