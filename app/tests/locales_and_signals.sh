#!/usr/bin/env bash
# duocalc starts under hostile locales (a comma separator, a separator of
# several bytes, an unknown locale, C) and ends with exit code 0 on SIGTERM
# and SIGINT, the requests that stand for a log-off.
# Usage: locales_and_signals.sh PATH-TO-DUOCALC
set -uo pipefail

duocalc=$1
failures=0
for locale in de_DE.UTF-8 ps_AF.UTF-8 xx_YY.bogus C; do
  for signal in TERM INT; do
    QT_QPA_PLATFORM=offscreen LC_ALL=$locale "$duocalc" 2>/dev/null &
    pid=$!
    sleep 1
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "FAIL: duocalc under LC_ALL=$locale ended by itself"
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
