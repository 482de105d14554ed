# Sourced by the tests that start the real duocalc, with scripts/lib.sh's helpers.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"

# "${fresh_environment[@]}" [NAME=VALUE...] COMMAND... runs COMMAND as on a
# freshly installed system, with none of the caller's environment (no locale,
# no display) but, in sanitized builds, LeakSanitizer's options. It execs
# COMMAND, so "$!" of a background start is COMMAND's own.
fresh_environment=(env -i ${LSAN_OPTIONS:+"LSAN_OPTIONS=$LSAN_OPTIONS"})

# What a desktop session gives every program; without it Qt says so.
runtime=$work/runtime
mkdir -m 700 "$runtime"

title='4 alapmûveletes számológép, amely két számot tud kezelni egy beírómezõben'
