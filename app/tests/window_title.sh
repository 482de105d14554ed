#!/usr/bin/env bash
# The window's title in both of its properties, whatever the locale: WM_NAME
# as Latin-1, which holds every letter of it, and _NET_WM_NAME as UTF-8. The
# bytes are compared, so this script's own locale does not matter.
# Usage: window_title.sh PATH-TO-DUOCALC
set -Eeuo pipefail
source "$(dirname "$0")/lib.sh"
report_failed_commands

duocalc=$1
start_xvfb

# Bytes as xprop's "8x" format shows them: "0x34, 0x20, ...".
as_hex() { od -An -v -tx1 | xargs printf '0x%s, ' | sed 's/, $//'; }
declare -A expected=(
  [WM_NAME]="WM_NAME(STRING) = $(printf %s "$title" | iconv -f UTF-8 -t ISO-8859-1 | as_hex)"
  [_NET_WM_NAME]="_NET_WM_NAME(UTF8_STRING) = $(printf %s "$title" | as_hex)"
)

find_window() {
  window=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -1)
  [[ -n $window ]]
}

for locale in "" LC_ALL=POSIX LANG=C.UTF-8 LC_ALL=xx_YY.bogus; do
  in_background "${fresh_environment[@]}" DISPLAY="$DISPLAY" $locale "$duocalc" 2>"$work/duocalc.log"
  app=$!
  wait_until 20 find_window ||
    fail "no window within 20 s under '${locale:-no locale}': $(tail -1 "$work/duocalc.log")"
  for property in WM_NAME _NET_WM_NAME; do
    [[ $(xprop -id "$window" -f "$property" 8x "$property") == "${expected[$property]}" ]] ||
      fail_later "under '${locale:-no locale}' $property is $(xprop -id "$window" "$property")"
  done
  stop "$app" || true # ended by this SIGTERM; locales_and_signals checks that exit code
done
pass "WM_NAME and _NET_WM_NAME hold the title under every locale"
