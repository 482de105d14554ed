// The first step of writing numbers: a normal magnitude as 18 decimal digits.
#pragma once

#include <cstdint>

#include "calc/extended.h"

namespace calc {

// A normal magnitude as 0.d1d2...d18 * 10^exponent, d1 never 0.
struct EighteenDigits {
  std::uint64_t digits;
  int exponent;
};

// magnitude (normal, integer bit set, unbiased binary exponent
// binary_exponent) scaled by 10^(18 - E) for its decimal exponent E as the
// scaling of reading does it, then rounded to an integer: the 18 digits that
// the 15 written are rounded from.
EighteenDigits ToEighteenDigits(Extended magnitude, int binary_exponent);

}  // namespace calc
