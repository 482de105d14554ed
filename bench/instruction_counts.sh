#!/usr/bin/env bash
# Instructions that the core takes for one operation on the everyday inputs,
# counted by callgrind: steadier than times on a shared machine (valgrind does
# x87 arithmetic in 64 bits, but the core has no floating-point code). Two loop
# lengths are counted, so that start-up and setup cancel out.
# Usage: bench/instruction_counts.sh BUILD-DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"

loop=$1/bench/duocalc_instruction_loop
command -v valgrind >/dev/null || fail "needs valgrind (apt-get install valgrind)"

short=1000
long=11000
# Prints "OPERATIONS-PER-ROUND INSTRUCTIONS" for one run of the loop.
count() {
  local operations
  operations=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null \
    --log-file="$work/callgrind.log" "$loop" "$1" "$2" | cut -d' ' -f1)
  echo "$operations $(awk '/Collected/ { print $4 }' "$work/callgrind.log")"
}

for mode in read write evaluate; do
  read -r operations short_count < <(count "$mode" "$short")
  read -r _ long_count < <(count "$mode" "$long")
  awk -v mode="$mode" -v s="$short_count" -v l="$long_count" -v n="$operations" -v rounds=$((long - short)) \
    'BEGIN { printf "%-8s %.0f instructions an operation\n", mode, (l - s) / (rounds * n) }'
done
