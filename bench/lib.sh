# Sourced by the benchmarks: scripts/lib.sh's helpers, rounds and their medians.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

# alternate ROUNDS MEASURE NAME NAME: ROUNDS rounds of "MEASURE NAME" for both
# names, the figures of each appended to "$work/NAME.times", one line a round.
# The two take turns at going first, so that drift hits both alike.
alternate() {
  local rounds=$1 measure=$2 order=("$3" "$4") name
  for _ in $(seq "$rounds"); do
    for name in "${order[@]}"; do "$measure" "$name" >>"$work/$name.times"; done
    order=("${order[1]}" "${order[0]}")
  done
}

# The median of the first column of standard input.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# The medians of columns 1 and 2 of "$work/NAME.times", on one line.
medians_of() {
  paste <(cut -d' ' -f1 "$work/$1.times" | median) <(cut -d' ' -f2 "$work/$1.times" | median)
}

# Starts the AT-SPI bus and its registry on the session bus, as a desktop
# session does, and waits for both; needs a D-Bus session of its own
# (dbus-run-session). A program then shows itself on it with
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, the others as on a desktop without a
# screen reader.
start_accessibility_bus() {
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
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
