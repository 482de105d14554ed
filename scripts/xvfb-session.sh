# Sourced by scripts that need an X server: starts Xvfb on a free display,
# exports DISPLAY, and stops it and every process in "pids" on exit.
# Needs "work", a scratch folder the caller owns and removes on exit.

pids=()
stop_session() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap stop_session EXIT

# No reset: between two clients the server would otherwise restart and turn
# the next one away.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
