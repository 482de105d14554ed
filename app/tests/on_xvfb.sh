#!/usr/bin/env bash
# Runs a QtTest program on X11, as a Linux desktop has it: on the xcb platform
# in an Xvfb of its own, with X11's key bindings and its primary selection.
# Usage: on_xvfb.sh TEST-PROGRAM [ARGUMENT...]
set -Eeuo pipefail
source "$(dirname "$0")/lib.sh"
report_failed_commands

(($# >= 1)) || usage "TEST-PROGRAM [ARGUMENT...]"
start_xvfb
"${fresh_environment[@]}" DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$runtime" LC_ALL=C.UTF-8 \
  QT_QPA_PLATFORM=xcb "$@"
