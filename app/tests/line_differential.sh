#!/usr/bin/env bash
# Runs line_differential_test on the xcb platform in Xvfb, where the lines
# also have the X11 primary selection, and ends with its status.
# Usage: line_differential.sh PATH-TO-LINE_DIFFERENTIAL_TEST [OPTION...]
set -Eeuo pipefail
source "$(dirname "$0")/lib.sh"
report_failed_commands

test_program=$1
shift
start_xvfb
start_openbox
status=0
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" LC_ALL=C.UTF-8 "$test_program" "$@" || status=$?
exit "$status"
