#!/usr/bin/env bash
# The input line at any length, beside a bare QLineEdit with no length limit
# (duocalc_bare_line) in the same Xvfb run, each X key event timed to the
# repaint it causes (bench/key_to_paint.py). At each length, in a fresh window
# with the operand "0...07/3" pasted: the paste, a typed "1" and a Backspace to
# the painted result; Home, Right, Shift+End and End to the repainted line; the
# idle window's CPU with the focus in the line; the resident memory over the
# empty window's. Then, in another fresh window each, the word moves and
# deletions over the operand's digits, a double click on them and a drag
# after it, each to the repainted line; and, with the program on the AT-SPI
# bus, a screen reader's text queries (bench/line_queries.py). Last, the memory
# that 100 cycles of pasting and deleting 200,000 characters add after the
# first. Needs the benchmarks built.
# Usage: bench/line_length.sh BUILD-DIR [ROUNDS] [IDLE-SECONDS] [LENGTHS...]
set -euo pipefail

# The AT-SPI bus goes on a D-Bus session of the benchmark's own.
if [[ -z ${DUOCALC_OWN_DBUS_SESSION:-} ]]; then
  DUOCALC_OWN_DBUS_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

(($# >= 1)) || usage "BUILD-DIR [ROUNDS] [IDLE-SECONDS] [LENGTHS...]"
build=$1
rounds=${2:-5}
idle_seconds=${3:-30}
lengths=("${@:4}")
((${#lengths[@]})) || lengths=(1000000 10000000)
timer=(python3 "$(dirname "$0")/key_to_paint.py")
# pyatspi is a package of the system's own python3.
queries=(/usr/bin/python3 "$(dirname "$0")/line_queries.py")
declare -A programs=([duocalc]="$build/app/duocalc" [bare]="$build/bench/duocalc_bare_line")
undo_cycles=100

start_xvfb
export LC_ALL=C.UTF-8
start_openbox

# Starts PROGRAM and sets "pid" and "window"; the window is active.
start_program() {
  in_background "$1" >/dev/null 2>>"$work/stderr"
  pid=$!
  window_shown() { window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1) && [[ -n $window ]]; }
  wait_until 20 window_shown || fail "$1 showed no window: $(tail -5 "$work/stderr")"
  xdotool windowactivate --sync "$window"
  sleep 1
}

resident_kb() { awk '/^VmRSS:/{print $2}' "/proc/$pid/status"; }
# User and system CPU, in clock ticks (the name field has no blanks here).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }

# The operand of LENGTH characters into the clipboard, served by xclip.
copy_operand() {
  { head -c $(($1 - 3)) /dev/zero | tr '\0' 0; printf '7/3'; } >"$work/operand"
  xclip -selection clipboard -i "$work/operand" 2>/dev/null
}

# times PART KEY...: the milliseconds from each key to the repaint of PART,
# the left (input) or right (output) half of the window, one a line.
times() { "${timer[@]}" "$window" "$@"; }
# every N FIRST: the median of every Nth line from line FIRST on.
every() { awk -v n="$1" -v first="$2" 'NR >= first && (NR - first) % n == 0' | median; }
# repeat KEY...: the keys, "rounds" times over.
repeat() { local i; for ((i = 0; i < rounds; i++)); do printf '%s ' "$@"; done; }

# The core's own evaluation of an operand of LENGTH characters, in
# milliseconds, from its rate on the core benchmark's 10 MB operand.
evaluation_ms() {
  local rate
  rate=$("$build/bench/duocalc_core_bench" --benchmark_filter='EvaluateHugeOperand/10485760$' \
    --benchmark_out=/dev/stdout --benchmark_out_format=csv 2>/dev/null |
    awk -F, '/^"EvaluateHugeOperand/ { print $6 }')
  [[ -n $rate ]] || fail "no rate from $build/bench/duocalc_core_bench"
  awk -v n="$1" -v rate="$rate" 'BEGIN { printf "%.1f\n", n / rate * 1000 }'
}

# One line of figures for NAME at LENGTH.
measure_length() {
  local name=$1 length=$2 empty_kb paste typed home end right shift_end ticks
  start_program "${programs[$name]}"
  empty_kb=$(resident_kb)
  copy_operand "$length"
  paste=$(times right ctrl+v)
  # Each key changes what is shown, so that each has a repaint to wait for.
  # shellcheck disable=SC2046  # one word per key
  {
    typed=$(times right $(repeat 1 BackSpace) | every 1 1)
    times left $(repeat Home End) >"$work/home_end"
    home=$(every 2 1 <"$work/home_end")
    end=$(every 2 2 <"$work/home_end")
    right=$(times left Home $(repeat Right) | every 1 2)
    shift_end=$(times left $(repeat Home shift+End) | every 2 2)
  }
  sleep 1
  ticks=$(cpu_ticks)
  sleep "$idle_seconds"
  ticks=$(($(cpu_ticks) - ticks))
  printf '%-8s %11d %9s %9s %7s %7s %9s %7s %8s %10d\n' "$name" "$length" "$paste" "$typed" \
    "$home" "$right" "$shift_end" "$end" \
    "$(awk -v t="$ticks" -v s="$idle_seconds" -v hz="$(getconf CLK_TCK)" 'BEGIN{printf "%.1f%%", 100 * t / hz / s}')" \
    $((($(resident_kb) - empty_kb) / 1024))
  stop "$pid" || true  # a program ended by the signal reports it
}

# One line of figures for NAME at LENGTH: the word moves and deletions over
# the operand's digits, a double click on them and a drag after it.
measure_words() {
  local name=$1 length=$2 words backspace delete mouse
  start_program "${programs[$name]}"
  copy_operand "$length"
  times right ctrl+v >/dev/null
  # shellcheck disable=SC2046  # one word per key
  {
    # From Home, Ctrl+Right crosses the digits to the "/", and Ctrl+Left comes back.
    words=$(times left Home $(repeat ctrl+Right ctrl+Left) | tail -n +2)
    # Ctrl+BackSpace before the "/" and Ctrl+Delete at the start take the
    # digits; an undo brings them back for the next round.
    backspace=$(times left $(repeat End Left Left ctrl+BackSpace ctrl+z) | every 5 4)
    delete=$(times left $(repeat Home ctrl+Delete ctrl+z) | every 3 2)
    # Double-clicked with the end in view, a digit selects all of them; the
    # drag after it takes the selection on to the end.
    mouse=$(times left $(repeat End double@100,138 drag@245,138))
  }
  printf '%-8s %11d %10s %10s %14s %11s %12s %6s\n' "$name" "$length" \
    "$(every 2 2 <<<"$words")" "$(every 2 1 <<<"$words")" "$backspace" "$delete" \
    "$(every 3 2 <<<"$mouse")" "$(every 3 3 <<<"$mouse")"
  stop "$pid" || true  # a program ended by the signal reports it
}

# One line of figures for NAME at LENGTH: a screen reader's text queries, with
# the operand in the line, the caret two characters before its end and those
# two selected.
measure_queries() {
  local name=$1 length=$2 figures
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program "${programs[$name]}"
  copy_operand "$length"
  times right ctrl+v >/dev/null
  times left shift+Left shift+Left >/dev/null
  figures=$("${queries[@]}" "$pid" "$rounds")
  # shellcheck disable=SC2086  # one word per figure
  printf '%-8s %11d %6s %6s %6s %6s %6s %6s %7s %6s %9s\n' "$name" "$length" $figures
  stop "$pid" || true  # a program ended by the signal reports it
}

# Resident memory growth over the undo cycles, for NAME.
measure_undo() {
  local name=$1 first_kb cycle
  start_program "${programs[$name]}"
  copy_operand 200000
  for ((cycle = 1; cycle <= undo_cycles; cycle++)); do
    "${timer[@]}" --at-once "$window" left ctrl+v ctrl+a BackSpace >/dev/null
    if ((cycle == 1)); then sleep 1 && first_kb=$(resident_kb); fi
  done
  sleep 2
  printf '%-8s resident after cycle 1: %d MB, after %d: %d MB (%+d MB)\n' "$name" \
    $((first_kb / 1024)) "$undo_cycles" $(($(resident_kb) / 1024)) \
    $((($(resident_kb) - first_kb) / 1024))
  stop "$pid" || true  # a program ended by the signal reports it
}

echo "milliseconds, medians of $rounds; idle CPU over $idle_seconds s; resident MB over the empty window"
printf '%-8s %11s %9s %9s %7s %7s %9s %7s %8s %10s\n' program characters paste "key" Home Right \
  Shift+End End "idle CPU" "+resident"
for length in "${lengths[@]}"; do
  evaluation=$(evaluation_ms "$length")
  echo "the core's own evaluation of the operand: $evaluation ms" >"$work/evaluation"
  for name in duocalc bare; do measure_length "$name" "$length"; done
  cat "$work/evaluation"
done
echo
echo "word moves and deletions, a double click and a drag after it: milliseconds to the repainted line, medians of $rounds"
printf '%-8s %11s %10s %10s %14s %11s %12s %6s\n' program characters Ctrl+Left Ctrl+Right \
  Ctrl+Backspace Ctrl+Delete double-click drag
for length in "${lengths[@]}"; do
  for name in duocalc bare; do measure_words "$name" "$length"; done
done
echo
echo "a screen reader's text queries over AT-SPI, 10 characters before the caret: milliseconds, medians of $rounds"
printf '%-8s %11s %6s %6s %6s %6s %6s %6s %7s %6s %9s\n' program characters "at ch" "at wd" \
  "bef ch" "bef wd" "aft ch" "aft wd" "text 30" caret selection
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
start_accessibility_bus
for length in "${lengths[@]}"; do
  for name in duocalc bare; do measure_queries "$name" "$length"; done
done
echo
for name in duocalc bare; do measure_undo "$name"; done
