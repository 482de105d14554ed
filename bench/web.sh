#!/usr/bin/env bash
# The page's figures, each beside its baseline in the same run:
#   its size, plain and gzipped, against the goals of 150 KB and 60 KB;
#   evaluation under node (bench/web_eval.js) against the native core on the
#   same everyday expressions (the loop that bench/instruction_counts.sh
#   counts, timed at two lengths so that start-up cancels out), beside the
#   JavaScript engine's own arithmetic;
#   navigation to the first result in headless Chromium against a bare page
#   with two input lines, and a 10 MB paste in both (bench/web_load.py).
# BUILD-DIR is a build with the benchmarks and the page (-DDUOCALC_BUILD_WEB,
# as scripts/test makes build-test).
# Usage: bench/web.sh BUILD-DIR [LOADS]
set -euo pipefail

build=$1
loads=${2:-15}
here=$(dirname "$0")
page=$build/wasm/web/duocalc.html
module=$build/wasm/web/duocalc_core.js
loop=$build/bench/duocalc_instruction_loop
for file in "$page" "$module" "$loop"; do
  [[ -e $file ]] || { echo "missing $file: build with the benchmarks and the page" >&2; exit 1; }
done

bytes=$(wc -c <"$page")
gzipped=$(gzip -9 <"$page" | wc -c)
awk -v b="$bytes" -v g="$gzipped" 'BEGIN {
  printf "page: %d bytes (%.1f KB, goal <= 150 KB), gzipped %d bytes (%.1f KB, goal <= 60 KB)\n",
    b, b / 1024, g, g / 1024 }'

# Nanoseconds a native evaluation: the loop at two lengths, the fastest of
# five runs of each.
now_ns() { date +%s%N; }
loop_ns() {
  local best= start elapsed
  for _ in 1 2 3 4 5; do
    start=$(now_ns)
    "$loop" evaluate "$1" >/dev/null
    elapsed=$(($(now_ns) - start))
    if [[ -z $best ]] || ((elapsed < best)); then best=$elapsed; fi
  done
  echo "$best"
}
expressions=$("$loop" evaluate 1 | cut -d' ' -f1)
short=$(loop_ns 100000)
long=$(loop_ns 1100000)
native=$(awk -v s="$short" -v l="$long" -v n="$expressions" 'BEGIN { printf "%.1f", (l - s) / (1000000 * n) }')

rounds=200000
declare -A node_ns
while read -r name ns; do node_ns[$name]=$ns; done < <(node "$here/web_eval.js" "$module" "$rounds")
echo "evaluating the everyday expressions, ns an evaluation (fastest runs):"
awk -v native="$native" -v page="${node_ns[wasm-page]}" -v bytes="${node_ns[wasm-bytes]}" \
  -v js="${node_ns[js-number]}" 'BEGIN {
  printf "  native core          %7.1f\n", native
  printf "  wasm, bytes given    %7.1f  wasm / native %.2f (goal <= 2)\n", bytes, bytes / native
  printf "  wasm, as the page    %7.1f  wasm / native %.2f (text encoded, result decoded)\n", page, page / native
  printf "  JS Number, 15 digits %7.1f  wasm as the page / JS %.2f\n", js, page / js }'

/usr/bin/python3 "$here/web_load.py" "$page" "$loads"
