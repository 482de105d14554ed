#!/usr/bin/env bash
# duocalc --help and --version answer on standard output and exit with 0
# where no display is, wherever among the arguments they stand; a failed write
# is reported with 1. Every other argument still starts the window, so without
# a display the program says it cannot start.
# Usage: help_and_version.sh PATH-TO-DUOCALC VERSION
set -uo pipefail
source "$(dirname "$0")/fresh_environment.sh"

duocalc=$1
version=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# check EXPECTED-STATUS STDOUT-PATTERN STDERR-PATTERN ARGUMENT...
check() {
  local status=$1 out_pattern=$2 err_pattern=$3 code out err
  shift 3
  "${fresh_environment[@]}" QT_QPA_PLATFORM=xcb "$duocalc" "$@" >"$work/out" 2>"$work/err"
  code=$?
  out=$(<"$work/out")
  err=$(<"$work/err")
  [[ $code == "$status" ]] || fail "duocalc $*: exit code $code, expected $status"
  [[ $out == $out_pattern ]] || fail "duocalc $*: standard output '$out'"
  [[ $err == $err_pattern ]] || fail "duocalc $*: standard error '$err'"
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check 0 "duocalc $version" "" --version
check 0 "duocalc $version" "" -platform offscreen --version --help
check 0 "Usage: duocalc "*"--version"*"duocalc-eval(1)"* "" --help
check 0 "Usage: duocalc "* "" --bogus --help --version
check 1 "" "duocalc: cannot start: "* --versio
check 1 "" "duocalc: cannot start: "* -h

[[ -w /dev/full ]] || { echo "FAIL: no /dev/full"; exit 1; }
"${fresh_environment[@]}" "$duocalc" --version >/dev/full 2>"$work/err"
code=$?
[[ $code == 1 ]] || fail "--version >/dev/full: exit code $code, expected 1"
[[ $(<"$work/err") == "duocalc: standard output: No space left on device" ]] ||
  fail "--version >/dev/full: '$(<"$work/err")'"

((failures == 0)) || exit 1
echo "PASS: --help and --version without a display"
