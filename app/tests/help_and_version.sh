#!/usr/bin/env bash
# duocalc --help and --version answer without a display, wherever among the
# arguments they stand, and a failed write ends with 1; anything else starts
# the window, which without a display says in one line that it cannot start.
# Usage: help_and_version.sh PATH-TO-DUOCALC VERSION
set -uo pipefail
source "$(dirname "$0")/lib.sh"

duocalc=$1
version=$2

# check EXPECTED-STATUS STDOUT-PATTERN STDERR-PATTERN ARGUMENT...
check() {
  local status=$1 out_pattern=$2 err_pattern=$3 code out err
  shift 3
  out=$("${fresh_environment[@]}" QT_QPA_PLATFORM=xcb "$duocalc" "$@" 2>"$work/err")
  code=$?
  err=$(<"$work/err")
  [[ $code == "$status" ]] || fail_later "duocalc $*: exit code $code, expected $status"
  [[ $out == $out_pattern ]] || fail_later "duocalc $*: standard output '$out'"
  [[ $err == $err_pattern ]] || fail_later "duocalc $*: standard error '$err'"
  [[ $err != *$'\n'* ]] || fail_later "duocalc $*: more than one line on standard error"
}

check 0 "duocalc $version" "" --version
check 0 "duocalc $version" "" -platform offscreen --version --help
check 0 "Usage: duocalc "*"--version"*"duocalc-eval(1)"* "" --help
check 0 "Usage: duocalc "* "" --bogus --help --version
check 1 "" "duocalc: cannot start: "*
check 1 "" "duocalc: cannot start: "* --versio
check 1 "" "duocalc: cannot start: "* -h

[[ -w /dev/full ]] || fail "no /dev/full"
"${fresh_environment[@]}" "$duocalc" --version >/dev/full 2>"$work/err"
code=$?
[[ $code == 1 ]] || fail_later "--version >/dev/full: exit code $code, expected 1"
[[ $(<"$work/err") == "duocalc: standard output: No space left on device" ]] ||
  fail_later "--version >/dev/full: '$(<"$work/err")'"

pass "--help, --version and a start without a display"
