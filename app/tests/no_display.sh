#!/usr/bin/env bash
# Without a display duocalc says so in one line and exits with 1, no core dump.
# Usage: no_display.sh PATH-TO-DUOCALC
set -uo pipefail
source "$(dirname "$0")/lib.sh"

errors=$("${fresh_environment[@]}" QT_QPA_PLATFORM=xcb "$1" 2>&1 >/dev/null)
status=$?
[[ $status == 1 ]] || fail "exit code $status, expected 1"
[[ $(wc -l <<<"$errors") == 1 ]] || fail "more than one line: $errors"
[[ $errors == "duocalc: cannot start: "* ]] || fail "'$errors'"
pass "$errors"
