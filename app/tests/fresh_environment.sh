# Sourced by the tests that start the real duocalc, after DISPLAY is set.
# "${fresh_environment[@]}" [NAME=VALUE...] COMMAND... runs COMMAND as on a
# freshly installed system: with nothing of the caller's environment (no locale
# variables among it) but the display and, in sanitized builds, LeakSanitizer's
# options. It execs COMMAND, so "$!" of a background start is COMMAND's own.
fresh_environment=(env -i DISPLAY="$DISPLAY" ${LSAN_OPTIONS:+"LSAN_OPTIONS=$LSAN_OPTIONS"})
