// The first step of writing numbers: a normal magnitude as 18 decimal digits.
#pragma once

#include <cstdint>

namespace calc {

// A normal magnitude as 0.d1d2...d18 * 10^exponent, d1 never 0.
struct EighteenDigits {
  std::uint64_t digits;
  int exponent;
};

// The normal magnitude significand * 2^(binary_exponent - 63) (integer bit
// set, binary_exponent unbiased) scaled by 10^(18 - E) for its decimal exponent E as the
// scaling of reading does it, then rounded to an integer: the 18 digits that
// the 15 written are rounded from. A significand without its integer bit or
// an exponent beyond the normal range throws std::invalid_argument.
EighteenDigits ToEighteenDigits(std::uint64_t significand, int binary_exponent);

}  // namespace calc
