#!/usr/bin/env bash
# The packaged duocalc-eval against the Release build's, the build that the
# other figures come from, on the same everyday lines, file to file. Both run
# on one CPU, in alternating rounds; each round's two times make a pair, and
# the figure is the median of the pairs' ratios. Both must give the same
# replies. Goal: the package within 2% of the Release build.
# Usage: bench/package_eval.sh BUILD-DIR DUOCALC-EVAL.DEB [ROUNDS] [LINES]
#   BUILD-DIR: a Release build (cmake --preset bench gives build-bench);
#   DUOCALC_BENCH_CPU: the CPU to run on (the last one unless given).
set -euo pipefail
source "$(dirname "$0")/lib.sh"

(($# >= 2)) || usage "BUILD-DIR DUOCALC-EVAL.DEB [ROUNDS] [LINES]"
build=$1
deb=$2
rounds=${3:-11}
lines=${4:-3000000}
cpu=${DUOCALC_BENCH_CPU:-$(($(nproc) - 1))}
[[ $(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt") == Release ]] ||
  fail "$build is not a Release build"
dpkg-deb -x "$deb" "$work/package"
released() { "$build/cli/duocalc-eval" --separator .; }
packaged() { "$work/package/usr/bin/duocalc-eval" --separator .; }

# The script and all that it starts stay on that CPU.
taskset -cp "$cpu" $$ >/dev/null
everyday_lines "$lines" >"$work/lines"
# One warm-up run of each fills the file cache and gives the replies to check.
time_on_lines released >/dev/null
time_on_lines packaged >/dev/null
cmp -s "$work/released.out" "$work/packaged.out" || fail "the two builds' replies differ"

alternate "$rounds" time_on_lines released packaged
echo "$lines lines, $rounds rounds on CPU $cpu (medians)"
echo "Release build: $(medians_of released | awk '{ printf "%s s elapsed, %s s CPU", $1, $2 }')"
echo "package:       $(medians_of packaged | awk '{ printf "%s s elapsed, %s s CPU", $1, $2 }')"
ratios() { paste -d' ' <(cut -d' ' -f"$1" "$work/packaged.times") <(cut -d' ' -f"$1" "$work/released.times") |
  awk '{ printf "%.4f\n", $1 / $2 }' | median; }
awk -v elapsed="$(ratios 1)" -v cpu="$(ratios 2)" 'BEGIN {
  printf "package / Release, median of the rounds: %.3fx elapsed, %.3fx CPU (goal: at most 1.02x)\n", elapsed, cpu }'
