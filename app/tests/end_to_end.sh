#!/usr/bin/env bash
# The real duocalc in a real X server with a window manager: find the window,
# check its size and place, type, copy the result through the clipboard, and
# close it with Alt+F4.
# Usage: end_to_end.sh PATH-TO-DUOCALC
set -euo pipefail

duocalc=$1
work=$(mktemp -d)
source "$(dirname "$0")/../../scripts/xvfb-session.sh"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Moves to the output line, which selects it, copies it and checks the text.
expect_output_line() {
  xdotool key Tab ctrl+c
  sleep 0.3
  local copied
  copied=$(timeout 5 xclip -o -selection clipboard)
  [[ $copied == "$1" ]] || fail "copied '$copied' from the output line, expected '$1'"
}
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5

"$duocalc" 2>"$work/duocalc.log" &
app=$!
pids+=($app)

title='4 alapmûveletes számológép, amely két számot tud kezelni egy beírómezõben'
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^${title}\$" | head -1)
[[ -n $window ]] || fail "no window titled '$title'"

# Give the window manager its moment to frame and centre the window.
sleep 1
read -r width height < <(xwininfo -id "$window" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
[[ $width == 678 && $height == 261 ]] || fail "client area ${width}x${height}, expected 678x261"

read -r x y < <(xwininfo -id "$window" |
  awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} END{print x, y}')
read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d ',' |
  awk -F' = ' '{print $2}')
expected_x=$(((1280 - (678 + left + right)) / 2 + left))
expected_y=$(((800 - (261 + top + bottom)) / 2 + top))
[[ $x == "$expected_x" && $y == "$expected_y" ]] ||
  fail "client area at $x,$y, expected $expected_x,$expected_y for a centred window"

xdotool windowactivate --sync "$window"
xdotool type --delay 30 '12.5*4'
expect_output_line 50

# A fault brings up the error box, captioned with the application title; Enter
# dismisses it, and the window goes on with the same input line.
title_of_app=$(basename "$duocalc")
xdotool key shift+Tab
xdotool type --delay 30 '1/0'
box=$(timeout 10 xdotool search --sync --onlyvisible --name "^${title_of_app}\$" | head -1)
[[ -n $box ]] || fail "no error box titled '$title_of_app'"
xdotool windowactivate --sync "$box" key Return
for _ in $(seq 50); do
  xdotool search --onlyvisible --name "^${title_of_app}\$" >/dev/null || break
  sleep 0.1
done
xdotool search --onlyvisible --name "^${title_of_app}\$" >/dev/null && fail "the error box stayed"
xdotool windowactivate --sync "$window"
xdotool type --delay 30 '5'
expect_output_line 0.2

xdotool key alt+F4
status=0
timeout 10 tail --pid="$app" -f /dev/null || fail "duocalc did not end after Alt+F4"
wait "$app" || status=$?
[[ $status == 0 ]] || fail "exit code $status after Alt+F4"
echo "PASS: end to end"
