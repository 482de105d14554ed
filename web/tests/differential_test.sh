#!/usr/bin/env bash
# The wasm build answers as the native evaluator does, byte for byte: the same
# generated lines (generate_lines.js) go to duocalc-eval's standard-input modes
# and to their counterpart over the module (duocalc_eval_wasm.js).
# Usage: differential_test.sh DUOCALC-EVAL MODULE.js
set -euo pipefail

evaluator=$1
module=$2
here=$(dirname "$0")
source "$here/../../scripts/lib.sh"

declare -A line_counts=([evaluate]=30000 [parse]=15000 [format]=10000)
total=0
for separator in . ,; do
  for mode in evaluate parse format; do
    option=()
    [[ $mode == evaluate ]] || option=("--$mode")
    node "$here/generate_lines.js" "$mode" "$separator" "${line_counts[$mode]}" >"$work/lines"
    "$evaluator" --separator "$separator" "${option[@]}" <"$work/lines" >"$work/native"
    node "$here/duocalc_eval_wasm.js" "$module" --separator "$separator" "${option[@]}" \
      <"$work/lines" >"$work/wasm"
    lines=$(wc -l <"$work/native")
    if ((lines != line_counts[$mode])); then
      fail_later "$mode with '$separator': $lines native replies to ${line_counts[$mode]} lines"
    elif ! cmp -s "$work/native" "$work/wasm"; then
      fail_later "$mode with '$separator': the replies differ (native <, wasm >):"
      diff <(cat -v "$work/native") <(cat -v "$work/wasm") | head -20 >&2 || true
    fi
    total=$((total + lines))
  done
done
pass "$total lines evaluated, read and written alike by the native and the wasm build"
