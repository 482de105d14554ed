#!/usr/bin/env bash
# duocalc starts under hostile locales (a comma separator, a separator of
# several bytes, an unknown locale, C) and ends with exit code 0 on SIGTERM
# and SIGINT, the requests that stand for a log-off.
# Usage: locales_and_signals.sh PATH-TO-DUOCALC
set -uo pipefail
source "$(dirname "$0")/../../scripts/wait-until.sh"
source "$(dirname "$0")/fresh_environment.sh"

duocalc=$1

# Whether the process catches both SIGINT and SIGTERM (bits 1 and 14 of its
# caught-signal mask): from then on either signal ends it through its event
# loop, however far its start-up has come.
catches_both() {
  local caught
  caught=$(awk '/^SigCgt:/{print $2}' "/proc/$1/status" 2>/dev/null)
  [[ -n $caught ]] && (((16#$caught & 0x4002) == 0x4002))
}
ready_or_ended() { catches_both "$1" || ! kill -0 "$1" 2>/dev/null; }

failures=0
for locale in de_DE.UTF-8 ps_AF.UTF-8 xx_YY.bogus C; do
  for signal in TERM INT; do
    "${fresh_environment[@]}" QT_QPA_PLATFORM=offscreen LC_ALL="$locale" "$duocalc" 2>/dev/null &
    pid=$!
    wait_until 20 ready_or_ended "$pid"
    if ! catches_both "$pid"; then
      echo "FAIL: duocalc under LC_ALL=$locale ended by itself or did not get ready within 20 s"
      kill "$pid" 2>/dev/null
      wait "$pid"
      failures=$((failures + 1))
      continue
    fi
    kill -"$signal" "$pid"
    wait "$pid"
    status=$?
    if [[ $status != 0 ]]; then
      echo "FAIL: exit code $status after SIG$signal under LC_ALL=$locale"
      failures=$((failures + 1))
    fi
  done
done
((failures == 0)) && echo "PASS: started under every locale, ended with 0 on every signal"
exit $((failures > 0))
