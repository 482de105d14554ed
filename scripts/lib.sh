# Sourced by duocalc's scripts, shell tests and benchmarks: the helpers they
# share, and the clean-up on exit. It leaves the caller's shell options alone.
# On every exit the processes in "pids" (those that in_background started)
# are stopped, the last started first (a client before its server), then the
# functions named in "clean_ups" run and the scratch folder "$work" goes.
pids=()
clean_ups=()
work=$(mktemp -d)
failures=0

# fail MESSAGE ends the script with status 1. fail_later MESSAGE reports a
# failed check and lets the script go on to its others; pass MESSAGE then
# ends it with 1 instead of saying PASS.
fail() {
  fail_later "$@"
  exit 1
}
fail_later() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
pass() {
  ((failures == 0)) || exit 1
  echo "PASS: $*"
}

# usage ARGUMENTS: ends the script with its usage line and status 2.
usage() {
  echo "usage: $0 $*" >&2
  exit 2
}

# Under set -eE, a command that fails, and so ends the script, is named.
report_failed_commands() {
  trap 'echo "FAIL: line $LINENO: \"$BASH_COMMAND\" ended with status $?" >&2' ERR
}

# wait_until SECONDS COMMAND...: runs COMMAND every tenth of a second until it
# succeeds; returns 1 once SECONDS have passed without success.
wait_until() {
  local deadline=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
  shift
  until "$@"; do
    ((${EPOCHREALTIME//[!0-9]/} < deadline)) || return 1
    sleep 0.1
  done
}

# in_background COMMAND...: starts COMMAND in the background, where the
# clean-up stops it; "$!" is its process id.
in_background() {
  "$@" &
  pids+=($!)
}

# await PID: waits for a process that the script started, and forgets it;
# returns its status. stop PID [SIGNAL] sends it SIGNAL (TERM) first.
await() {
  local pid=$1 status=0 kept=() started
  wait "$pid" 2>/dev/null || status=$?
  for started in "${pids[@]}"; do [[ $started == "$pid" ]] || kept+=("$started"); done
  pids=("${kept[@]}")
  return "$status"
}
stop() {
  kill -"${2:-TERM}" "$1" 2>/dev/null || true
  await "$1"
}

# quietly COMMAND...: runs COMMAND with its output in a log, whose end is
# shown only when COMMAND fails, and then fails the script. In the
# background, so that the clean-up stops it if the script ends first.
quietly() {
  in_background "$@" >"$work/quietly.log" 2>&1
  if ! await "$!"; then
    tail -n 40 "$work/quietly.log" >&2
    fail "$*"
  fi
}

# Starts Xvfb on a free display and exports DISPLAY. No reset: between two
# clients the server would otherwise restart and turn the next one away. It
# writes its display number once it accepts clients.
start_xvfb() {
  in_background Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset \
    3>"$work/display" 2>"$work/xvfb.log"
  local xvfb=$! reason=ended
  if ! wait_until 10 xvfb_settled "$xvfb" || [[ ! -s $work/display ]]; then
    if kill -0 "$xvfb" 2>/dev/null; then reason="did not answer within 10 s"; fi
    fail "Xvfb $reason: $(grep -v '^$' "$work/xvfb.log" | tail -1)"
  fi
  DISPLAY=":$(cat "$work/display")"
  export DISPLAY
}
xvfb_settled() { [[ -s $work/display ]] || ! kill -0 "$1" 2>/dev/null; }

clean_up() {
  local status=$? i step
  # A further signal must not cut the clean-up short.
  trap '' HUP INT TERM
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  for step in "${clean_ups[@]}"; do "$step" || status=1; done
  rm -rf "$work"
  exit "$status"
}
# Also on a signal that ends the script: bash runs this trap then too.
trap clean_up EXIT
