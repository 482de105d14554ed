#!/usr/bin/env bash
# Without a display duocalc says so in one line and exits with 1, no core dump.
# Usage: no_display.sh PATH-TO-DUOCALC
set -uo pipefail
source "$(dirname "$0")/fresh_environment.sh"

errors=$("${fresh_environment[@]}" QT_QPA_PLATFORM=xcb "$1" 2>&1 >/dev/null)
status=$?
[[ $status == 1 ]] || { echo "FAIL: exit code $status, expected 1"; exit 1; }
[[ $(wc -l <<<"$errors") == 1 ]] || { echo "FAIL: more than one line: $errors"; exit 1; }
[[ $errors == "duocalc: cannot start: "* ]] || { echo "FAIL: '$errors'"; exit 1; }
echo "PASS: $errors"
