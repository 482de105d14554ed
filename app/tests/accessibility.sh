#!/usr/bin/env bash
# The real duocalc driven as a screen reader drives it (atspi_client.py), over
# the AT-SPI bus of its own D-Bus session, on Xvfb or on weston's headless
# backend (which has no input devices). Then SIGTERM must end duocalc with
# exit code 0, and it must have printed nothing on standard error.
# Usage: accessibility.sh x11|wayland PATH-TO-DUOCALC announcement|notification
set -euo pipefail

if [[ -z ${DUOCALC_OWN_DBUS_SESSION:-} ]]; then
  DUOCALC_OWN_DBUS_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

display=$1
duocalc=$2
announcing_by=$3
here=$(dirname "$0")
source "$here/lib.sh"

export XDG_RUNTIME_DIR=$runtime
case $display in
  x11)
    unset WAYLAND_DISPLAY
    start_xvfb
    platform=xcb
    ;;
  wayland)
    unset DISPLAY
    export WAYLAND_DISPLAY=duocalc-test
    in_background weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" \
      --log="$work/weston.log"
    wait_until 30 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston never opened its socket"
    platform=wayland
    ;;
  *) fail "unknown display '$display'" ;;
esac

start_accessibility_bus
# A sanitized build lists the suppressed leaks of system libraries on
# standard error; that list is no warning of duocalc's.
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0
# The client listens before duocalc starts, as a screen reader does: a
# listener registered while a program's accessibility bridge is still
# starting can go unseen by it, and then none of its events come.
listening=$work/client-listening
in_background timeout 120 /usr/bin/python3 "$here/atspi_client.py" "$(basename "$duocalc")" \
  "$announcing_by" "$display" "$listening"
client=$!
wait_until 30 test -e "$listening" || fail "the AT-SPI client never started listening"
# The client types "12.5*4": the separator must be "." whatever the caller's
# locale, as it is on a fresh system.
QT_QPA_PLATFORM=$platform QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C in_background "$duocalc" \
  2>"$work/duocalc.err"
app=$!

await "$client" || fail "the AT-SPI client, on $display"

stop "$app" || fail "on $display, exit code $? after SIGTERM; standard error: $(cat "$work/duocalc.err")"
[[ ! -s $work/duocalc.err ]] || fail "on $display, standard error: $(cat "$work/duocalc.err")"
pass "accessibility on $display"
