# Sourced by duocalc's scripts, tests and benchmarks; leaves their shell options
# alone. On every exit it stops what in_background started, the last first (a
# client before its server), runs the functions in "clean_ups", removes "$work".
pids=()
clean_ups=()
work=$(mktemp -d)
failures=0

# fail MESSAGE ends the script with status 1; fail_later MESSAGE reports a
# failed check and goes on, and pass MESSAGE then ends with 1, not PASS.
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

# quietly COMMAND...: runs COMMAND, in the background so that the clean-up
# stops it, and shows the end of its output only when it fails the script.
quietly() {
  in_background "$@" >"$work/quietly.log" 2>&1
  if ! await "$!"; then
    tail -n 40 "$work/quietly.log" >&2
    fail "$*"
  fi
}

# Starts Xvfb on a free display, exporting DISPLAY once it accepts clients. No
# reset: between two clients it would restart and turn the next one away.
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

# Starts openbox on the display and waits until it manages the screen.
start_openbox() {
  in_background openbox >"$work/openbox.log" 2>&1
  wait_until 10 openbox_managing ||
    fail "openbox did not take the screen within 10 s: $(tail -1 "$work/openbox.log")"
}
openbox_managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Starts the AT-SPI bus and its registry on the session bus, as a desktop
# session does, and waits for both; needs a D-Bus session of its own
# (dbus-run-session) and XDG_RUNTIME_DIR. Qt looks the bus up on the session
# bus, as every desktop session goes: a program then shows itself on it with
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, the others as on a desktop without a
# screen reader.
start_accessibility_bus() {
  in_background /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1
  wait_until 30 has_owner --session org.a11y.Bus || fail "the accessibility bus never came up"
  local address
  address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress | tr -d ' ')
  in_background /usr/libexec/at-spi2-registryd >"$work/registry.log" 2>&1
  wait_until 30 has_owner "--bus=$address" org.a11y.atspi.Registry ||
    fail "the AT-SPI registry never came up"
}
has_owner() {
  dbus-send "$1" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$2" 2>/dev/null | grep -q true
}

clean_up() {
  local status=$? step
  # A further signal must not cut the clean-up short.
  trap '' HUP INT TERM
  while ((${#pids[@]} > 0)); do stop "${pids[-1]}" || true; done
  for step in "${clean_ups[@]}"; do "$step" || status=1; done
  rm -rf "$work"
  exit "$status"
}
# Also on a signal that ends the script: bash runs this trap then too.
trap clean_up EXIT
