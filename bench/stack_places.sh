#!/usr/bin/env bash
# The core benchmark's ratios with the process's stack at eight places. The
# kernel starts the stack at a random place, and the environment's size moves
# it further; on some machines a row's time depends on that place by more than
# the differences being measured. Here address randomisation is off and the
# environment padded, so that each run has a place of its own, the same in
# every call, and the spread shows what one run of the benchmark can give.
# Usage: bench/stack_places.sh BUILD-DIR [FILTER]   (FILTER: EvaluateWith)
set -euo pipefail
source "$(dirname "$0")/lib.sh"

benchmark=$1/bench/duocalc_core_bench
filter=${2:-EvaluateWith}
command -v setarch >/dev/null || fail "needs setarch (util-linux)"

for pad in $(seq 0 512 3584); do
  padding=$(head -c "$pad" /dev/zero | tr '\0' x)
  # The ratio table is what follows the line that heads it.
  env DUOCALC_STACK_PADDING="$padding" setarch "$(uname -m)" -R "$benchmark" \
    --benchmark_filter="$filter" --benchmark_color=false 2>/dev/null |
    awk -v pad="$pad" 'table { printf "%4d bytes: %s %s\n", pad, $1, $3 } /^candidate/ { table = 1 }'
done
