# Sourced by the tests that start the real duocalc: scripts/lib.sh's helpers,
# and what these tests share.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"

# "${fresh_environment[@]}" [NAME=VALUE...] COMMAND... runs COMMAND as on a
# freshly installed system: with nothing of the caller's environment (no locale
# variables, no display among it) but, in sanitized builds, LeakSanitizer's
# options; the NAME=VALUE pairs are added. It execs COMMAND, so "$!" of a
# background start is COMMAND's own.
fresh_environment=(env -i ${LSAN_OPTIONS:+"LSAN_OPTIONS=$LSAN_OPTIONS"})

# What a desktop session gives every program; without it Qt says so.
runtime=$work/runtime
mkdir -m 700 "$runtime"

# The window's title.
title='4 alapmûveletes számológép, amely két számot tud kezelni egy beírómezõben'
