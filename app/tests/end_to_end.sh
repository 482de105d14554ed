#!/usr/bin/env bash
# The real duocalc in a real X server with a window manager, started with no
# locale variables at all, as on a fresh system, and used as a user would:
# every wait is for a condition and bounded, every failure says what went wrong.
# Usage: end_to_end.sh PATH-TO-DUOCALC
set -Eeuo pipefail
source "$(dirname "$0")/lib.sh"
report_failed_commands

duocalc=$1
start_xvfb
# The tools here match the title in UTF-8, whatever the caller's locale.
export LC_ALL=C.UTF-8

start_openbox

in_background "${fresh_environment[@]}" DISPLAY="$DISPLAY" "$duocalc" 2>"$work/duocalc.log"
app=$!

# Sets "$1" to a visible window titled exactly "$2"; fails once duocalc has ended.
find_window() {
  kill -0 "$app" 2>/dev/null || fail "duocalc ended early: $(tail -1 "$work/duocalc.log")"
  printf -v "$1" %s "$(xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | head -1)"
  [[ -n ${!1} ]]
}

wait_until 20 find_window window "$title" || fail "no window titled '$title' within 20 s"

read -r width height < <(xwininfo -id "$window" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
[[ $width == 678 && $height == 261 ]] || fail "client area ${width}x${height}, expected 678x261"

frame_known() {
  frame_extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d ',' | awk -F' = ' 'NF == 2 {print $2}')
  [[ -n $frame_extents ]]
}
wait_until 10 frame_known || fail "the window manager set no frame extents within 10 s"

# The window centres itself again once it knows its frame.
read -r left right top bottom <<<"$frame_extents"
expected_place="$(((1280 - (678 + left + right)) / 2 + left)),$(((800 - (261 + top + bottom)) / 2 + top))"
centred() {
  place=$(xwininfo -id "$window" |
    awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} END{print x "," y}')
  [[ $place == "$expected_place" ]]
}
wait_until 5 centred ||
  fail "client area at $place, expected $expected_place for a centred window (frame $frame_extents)"

activate() {
  timeout 10 xdotool windowactivate --sync "$1" || fail "could not activate the $2 within 10 s"
}

clipboard_holds() {
  copied=$(timeout 2 xclip -o -selection clipboard 2>/dev/null) || copied=
  [[ $copied == "$1" ]]
}
# Moves to the output line, which selects it, copies it and checks the text.
expect_output_line() {
  xdotool key Tab ctrl+c
  wait_until 5 clipboard_holds "$1" || fail "copied '$copied' from the output line, expected '$1'"
}

activate "$window" window
xdotool type --delay 30 '12.5*4'
expect_output_line 50

# A fault brings up the error box, captioned with the application title; Enter
# dismisses it, and the window goes on with the same input line.
title_of_app=$(basename "$duocalc")
xdotool key shift+Tab
xdotool type --delay 30 '1/0'
wait_until 10 find_window box "$title_of_app" || fail "no error box titled '$title_of_app' within 10 s"
activate "$box" "error box"
xdotool key Return
box_gone() { ! xdotool search --onlyvisible --name "^${title_of_app}\$" >/dev/null 2>&1; }
wait_until 5 box_gone || fail "the error box stayed after Enter"
activate "$window" window
xdotool type --delay 30 '5'
expect_output_line 0.2

xdotool key alt+F4
app_ended() { ! kill -0 "$app" 2>/dev/null; }
wait_until 10 app_ended || fail "duocalc did not end within 10 s of Alt+F4"
await "$app" || fail "exit code $? after Alt+F4: $(tail -1 "$work/duocalc.log")"
pass "end to end"
