#!/usr/bin/env bash
# The page's figures, each beside its baseline in the same run: its size
# against the goals; evaluation under node (bench/web_eval.js) against the
# native core's loop and the JavaScript engine's own arithmetic; loading and a
# 10 MB paste in headless Chromium against a bare page (bench/web_load.py).
# Usage: bench/web.sh BUILD-DIR [LOADS]   (a build with the benchmarks and the page)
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

# Nanoseconds a native evaluation: the loop at two lengths, so that start-up
# cancels out, the faster of two runs of each.
loop_ns() {
  local start
  for _ in 1 2; do
    start=$(date +%s%N)
    "$loop" evaluate "$1" >/dev/null
    echo $(($(date +%s%N) - start))
  done | sort -n | head -1
}
expressions=$("$loop" evaluate 1 | cut -d' ' -f1)
native_ns() {
  awk -v s="$(loop_ns 100000)" -v l="$(loop_ns 1100000)" -v n="$expressions" \
    'BEGIN { printf "native %.1f\n", (l - s) / (1000000 * n) }'
}

# Native and node in alternation, so that a busy moment hits both; each
# figure counts by its fastest round.
for _ in 1 2 3 4 5; do
  native_ns
  node "$here/web_eval.js" "$module" 100000
done >"$work/rounds"
fastest() { awk -v name="$1" '$1 == name { print $2 }' "$work/rounds" | sort -g | head -1; }
echo "evaluating the everyday expressions, ns an evaluation (fastest of 5 alternating rounds):"
awk -v native="$(fastest native)" -v page="$(fastest wasm-page)" -v bytes="$(fastest wasm-bytes)" \
  -v js="$(fastest js-number)" 'BEGIN {
  printf "  native core          %7.1f\n", native
  printf "  wasm, bytes given    %7.1f  wasm / native %.2f (goal <= 2)\n", bytes, bytes / native
  printf "  wasm, as the page    %7.1f  wasm / native %.2f (text written in, result read back)\n", page, page / native
  printf "  JS Number, 15 digits %7.1f  wasm as the page / JS %.2f\n", js, page / js }'

/usr/bin/python3 "$here/web_load.py" "$page" "$loads"
