// What the core's own functions throw when a caller passes an argument
// beyond their limits: a fault of the caller. Out of line and cold, so that a
// check costs the hot paths only its comparison and leaves them small enough
// to be inlined.
#pragma once

namespace calc {

[[noreturn, gnu::cold, gnu::noinline]] void ThrowOutOfRange(const char* what);
[[noreturn, gnu::cold, gnu::noinline]] void ThrowInvalidArgument(const char* what);

}  // namespace calc
