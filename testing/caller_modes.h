// x87 floating-point modes a caller of the core may be in, for checking that
// the core neither depends on them nor disturbs them. Used by the unit tests
// and the fuzz targets alike, on x86 only.
#pragma once

#if !defined(__x86_64__) && !defined(__i386__)
#error "caller modes are x87 modes: include this on x86 only"
#endif

#include <cfenv>

namespace calc::caller_modes {

// x87 status word bits that record exceptions: the six flags, stack fault,
// error summary and busy.
inline constexpr unsigned short kExceptionState = 0x80FF;

struct CallerMode {
  const char* name;
  unsigned short control_word;  // x87
  unsigned short flags;         // x87 exception flags already set
};

inline constexpr CallerMode kCallerModes[] = {
    {"default", 0x037F, 0x0000},
    {"all flags set", 0x037F, 0x003F},
    {"round up, 53-bit precision", 0x0A7F, 0x0000},
    {"round down, faults unmasked", 0x0772, 0x0000},
    {"toward zero, 24-bit, inexact set", 0x0C7F, 0x0020},
};

// A caller's floating-point state, as far as reading could disturb it.
struct FloatingPointState {
  unsigned short control_word;
  unsigned short exception_state;
#if defined(__x86_64__)
  // SSE's modes and flags. Debian's i386 code computes on the x87 alone, and
  // its fenv_t holds no MXCSR.
  unsigned int mxcsr;
#endif

  friend bool operator==(const FloatingPointState&, const FloatingPointState&) = default;
};

inline FloatingPointState CurrentState() {
  std::fenv_t environment;
  std::fegetenv(&environment);
  FloatingPointState state{};
  state.control_word = environment.__control_word;
  state.exception_state = static_cast<unsigned short>(environment.__status_word & kExceptionState);
#if defined(__x86_64__)
  state.mxcsr = environment.__mxcsr;
#endif
  return state;
}

// Loads the mode's control word and sets its flags; FE_DFL_ENV leaves it.
inline void Enter(const CallerMode& mode) {
  std::fenv_t environment;
  std::fegetenv(&environment);
  environment.__control_word = mode.control_word;
  environment.__status_word =
      static_cast<unsigned short>((environment.__status_word & ~kExceptionState) | mode.flags);
  std::fesetenv(&environment);
}

}  // namespace calc::caller_modes
