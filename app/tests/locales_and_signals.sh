#!/usr/bin/env bash
# duocalc starts under hostile locales (none at all, a comma separator, a
# separator of several bytes, an unknown locale, C) without a word on standard
# error, and ends with exit code 0 on SIGTERM and SIGINT, which stand for a log-off.
# Usage: locales_and_signals.sh PATH-TO-DUOCALC
set -uo pipefail
source "$(dirname "$0")/lib.sh"

duocalc=$1

# Whether duocalc catches both SIGINT and SIGTERM (bits 1 and 14 of its
# caught-signal mask), so that either ends it through its event loop. Only once
# the process runs duocalc: until it execs, the forked copy of this shell shows
# the shell's own mask, which catches both too.
catches_both() {
  local caught
  [[ /proc/$1/exe -ef $duocalc ]] || return 1
  caught=$(awk '/^SigCgt:/{print $2}' "/proc/$1/status" 2>/dev/null)
  [[ -n $caught ]] && (((16#$caught & 0x4002) == 0x4002))
}
ready_or_ended() { catches_both "$1" || ! kill -0 "$1" 2>/dev/null; }

for locale in "" LC_ALL=de_DE.UTF-8 LC_ALL=ps_AF.UTF-8 LC_ALL=xx_YY.bogus LC_ALL=C; do
  for signal in TERM INT; do
    in_background "${fresh_environment[@]}" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" \
      $locale "$duocalc" 2>"$work/errors"
    pid=$!
    wait_until 20 ready_or_ended "$pid"
    if ! catches_both "$pid"; then
      fail_later "duocalc under '${locale:-no locale}' ended by itself or did not get ready within 20 s"
      stop "$pid"
      continue
    fi
    stop "$pid" "$signal" || fail_later "exit code $? after SIG$signal under '${locale:-no locale}'"
    [[ ! -s $work/errors ]] ||
      fail_later "under '${locale:-no locale}' duocalc wrote on standard error: $(head -3 "$work/errors")"
  done
done
pass "started under every locale without a message, ended with 0 on every signal"
