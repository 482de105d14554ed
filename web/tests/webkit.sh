#!/usr/bin/env bash
# Runs webkit_test.py in Xvfb under C.UTF-8, Debian's default language, with
# nothing else of the caller's language set.
# Usage: webkit.sh PAGE.html
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
(($# == 1)) || usage PAGE.html

start_xvfb
unset LANGUAGE "${!LC_@}"
export LANG=C.UTF-8
/usr/bin/python3 "$(dirname "$0")/webkit_test.py" "$1"
