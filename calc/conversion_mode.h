// The floating-point mode in which numbers are read.
#pragma once

#include <cstdint>

namespace calc {

// For its lifetime, holds the x87 unit in the conversion mode: every exception
// masked, round to nearest, full 64-bit precision. On destruction the caller's
// control word is back and its exception flags are exactly as they were, so a
// conversion neither disturbs the caller's mode nor leaves a flag behind.
//
// The compiler does not order floating-point arithmetic against these mode
// changes by itself: keep the arithmetic in a function that is not inlined into
// the scope's block.
class ConversionModeScope {
 public:
  ConversionModeScope();
  ~ConversionModeScope();

  ConversionModeScope(const ConversionModeScope&) = delete;
  ConversionModeScope& operator=(const ConversionModeScope&) = delete;

 private:
  std::uint16_t saved_control_word_;
  std::uint16_t saved_status_word_;
};

}  // namespace calc
