#!/usr/bin/env bash
# Start-up of duocalc against a bare Qt window with two line edits, under Xvfb,
# round by round: time from exec to a viewable window, resident memory 1 s later.
# Usage: bench/startup.sh BUILD-DIR [ROUNDS]
set -euo pipefail
source "$(dirname "$0")/lib.sh"

declare -A programs=([duocalc]="$1/app/duocalc" [bare]="$1/bench/duocalc_bare_window")
rounds=${2:-15}
start_xvfb

now_ms() { date +%s%3N; }

# measure duocalc|bare: prints "MILLISECONDS KILOBYTES" for one start of it.
measure() {
  local program=${programs[$1]} start pid elapsed rss
  start=$(now_ms)
  in_background "$program" >/dev/null 2>>"$work/stderr"
  pid=$!
  # Polled more often than wait_until does, for the time it measures.
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    (($(now_ms) - start < 20000)) || fail "$program: no window within 20 s: $(tail -12 "$work/stderr")"
    sleep 0.01
  done
  elapsed=$(($(now_ms) - start))
  sleep 1
  rss=$(awk '/^VmRSS:/{print $2}' "/proc/$pid/status")
  stop "$pid" || true
  echo "$elapsed $rss"
}

measure duocalc >/dev/null  # warm the file cache
alternate "$rounds" measure duocalc bare
echo "rounds: $rounds (medians)"
paste <(medians_of duocalc) <(medians_of bare) | awk '{
  printf "duocalc:     %s ms to viewable, %s kB resident\nbare window: %s ms to viewable, %s kB resident\n", $1, $2, $3, $4
  printf "time ratio: %.2fx, memory: %+d kB\n", $1 / $3, $2 - $4 }'
