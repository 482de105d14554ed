#!/usr/bin/env bash
# Start-up cost of duocalc against a bare Qt window with two line edits, under
# Xvfb: the time from exec to the window being viewable, and the resident
# memory one second later, paired round by round.
# Usage: bench/startup.sh BUILD-DIR [ROUNDS]
set -euo pipefail
source "$(dirname "$0")/../scripts/lib.sh"

build=$1
rounds=${2:-15}
programs=("$build/app/duocalc" "$build/bench/duocalc_bare_window")
start_xvfb

now_ms() { date +%s%3N; }

# Prints "MILLISECONDS KILOBYTES" for one start of the program.
measure() {
  local start pid elapsed rss
  start=$(now_ms)
  "$1" >/dev/null 2>>"$work/stderr" &
  pid=$!
  pids+=("$pid")
  # Polled more often than wait_until does, for the time it measures.
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    (($(now_ms) - start < 20000)) || fail "$1: no window within 20 s: $(tail -12 "$work/stderr")"
    sleep 0.01
  done
  elapsed=$(($(now_ms) - start))
  sleep 1
  rss=$(awk '/^VmRSS:/{print $2}' "/proc/$pid/status")
  stop "$pid" || true
  echo "$elapsed $rss"
}

source "$(dirname "$0")/medians.sh"

measure "${programs[0]}" >/dev/null  # warm the file cache
for round in $(seq "$rounds"); do
  # Alternate which program starts first, so drift hits both alike.
  if ((round % 2)); then order=(0 1); else order=(1 0); fi
  for i in "${order[@]}"; do measure "${programs[$i]}" >>"$work/result.$i"; done
done

read -r app_ms app_kb < <(column_medians "$work/result.0")
read -r bare_ms bare_kb < <(column_medians "$work/result.1")
echo "rounds: $rounds (medians)"
echo "duocalc:     ${app_ms} ms to viewable, ${app_kb} kB resident"
echo "bare window: ${bare_ms} ms to viewable, ${bare_kb} kB resident"
awk -v a="$app_ms" -v b="$bare_ms" -v ak="$app_kb" -v bk="$bare_kb" \
  'BEGIN{printf "time ratio: %.2fx, memory: %+d kB\n", a / b, ak - bk}'
