# Sourced by scripts that need an X server: starts Xvfb on a free display,
# exports DISPLAY, and stops it and every process in "pids" on exit. Ends the
# script with a one-line reason when the server does not answer.
# Needs "work", a scratch folder the caller owns and removes on exit.
source "$(dirname "${BASH_SOURCE[0]}")/wait-until.sh"

pids=()
stop_session() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap stop_session EXIT

# No reset: between two clients the server would otherwise restart and turn
# the next one away. The server writes its display number once it accepts
# clients.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" \
  2>"$work/xvfb.log" &
xvfb=$!
pids+=("$xvfb")
xvfb_settled() { [[ -s $work/display ]] || ! kill -0 "$xvfb" 2>/dev/null; }
if ! wait_until 10 xvfb_settled || [[ ! -s $work/display ]]; then
  if kill -0 "$xvfb" 2>/dev/null; then reason="did not answer within 10 s"; else reason="ended"; fi
  echo "FAIL: Xvfb $reason: $(grep -v '^$' "$work/xvfb.log" | tail -1)" >&2
  exit 1
fi
export DISPLAY=":$(cat "$work/display")"
