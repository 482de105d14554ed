#!/usr/bin/env bash
# The page's figures, each beside its baseline in the same run: its size,
# plain and gzipped, against the goals; evaluation under node
# (bench/web_eval.js) against the native core's loop, timed at two lengths so
# that start-up cancels out, and the JavaScript engine's own arithmetic;
# loading and a 10 MB paste in headless Chromium against a bare page
# (bench/web_load.py). BUILD-DIR is a build with the benchmarks and the page,
# as scripts/test makes build-test.
# Usage: bench/web.sh BUILD-DIR [LOADS]
set -euo pipefail
source "$(dirname "$0")/lib.sh"

build=$1
loads=${2:-15}
here=$(dirname "$0")
page=$build/wasm/web/duocalc.html
module=$build/wasm/web/duocalc_core.js
loop=$build/bench/duocalc_instruction_loop
for file in "$page" "$module" "$loop"; do
  [[ -e $file ]] || fail "missing $file: build with the benchmarks and the page"
done

bytes=$(wc -c <"$page")
gzipped=$(gzip -9 <"$page" | wc -c)
awk -v b="$bytes" -v g="$gzipped" 'BEGIN {
  printf "page: %d bytes (%.1f KB, goal <= 150 KB), gzipped %d bytes (%.1f KB, goal <= 60 KB)\n",
    b, b / 1024, g, g / 1024 }'

# Nanoseconds a native evaluation: the loop at two lengths, the faster of
# two runs of each.
loop_ns() {
  local best= start elapsed
  for _ in 1 2; do
    start=$(date +%s%N)
    "$loop" evaluate "$1" >/dev/null
    elapsed=$(($(date +%s%N) - start))
    if [[ -z $best ]] || ((elapsed < best)); then best=$elapsed; fi
  done
  echo "$best"
}
expressions=$("$loop" evaluate 1 | cut -d' ' -f1)
native_ns() {
  awk -v s="$(loop_ns 100000)" -v l="$(loop_ns 1100000)" -v n="$expressions" \
    'BEGIN { printf "native %.1f\n", (l - s) / (1000000 * n) }'
}

# Native and node in alternation, so that a busy moment hits both; each
# side counts by its fastest round.
declare -A best
for _ in 1 2 3 4 5; do
  while read -r name ns; do
    if [[ -z ${best[$name]:-} ]] || awk -v a="$ns" -v b="${best[$name]}" 'BEGIN { exit !(a < b) }'; then
      best[$name]=$ns
    fi
  done < <(native_ns; node "$here/web_eval.js" "$module" 100000)
done
echo "evaluating the everyday expressions, ns an evaluation (fastest of 5 alternating rounds):"
awk -v native="${best[native]}" -v page="${best[wasm-page]}" -v bytes="${best[wasm-bytes]}" \
  -v js="${best[js-number]}" 'BEGIN {
  printf "  native core          %7.1f\n", native
  printf "  wasm, bytes given    %7.1f  wasm / native %.2f (goal <= 2)\n", bytes, bytes / native
  printf "  wasm, as the page    %7.1f  wasm / native %.2f (text written in, result read back)\n", page, page / native
  printf "  JS Number, 15 digits %7.1f  wasm as the page / JS %.2f\n", js, page / js }'

/usr/bin/python3 "$here/web_load.py" "$page" "$loads"
