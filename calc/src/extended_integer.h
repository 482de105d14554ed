// Integers and extended numbers.
#pragma once

#include <cstdint>

#include "calc/extended.h"
#include "extended_rounding.h"

namespace calc {

// Exact: every 64-bit integer has an extended number.
Extended FromUnsigned(std::uint64_t value);
Extended FromInteger(std::int64_t value);

// To an integral value, to nearest, ties to even; the sign stays, also on a
// zero result. NaNs come through quieted, unsupported patterns give
// kDefaultNaN, as the four operations treat them.
Extended RoundToInteger(Extended x);

// The magnitude of a finite value rounded to an integer, nearest, ties to
// even; it fits 64 bits for every value below 2^64 and every one that needs
// rounding.
inline std::uint64_t RoundedMagnitude(Unpacked u) {
  if (u.exponent >= 0) return u.significand << u.exponent;
  // Below one half everything rounds to zero.
  if (u.exponent < -kSignificandBits) return 0;
  // In 64-bit words: the fraction is the significand's low shift bits, all of
  // them where the shift is 64.
  const int shift = -u.exponent;
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  const std::uint64_t fraction = u.significand & (half - 1 + half);
  std::uint64_t integer = shift == kSignificandBits ? 0 : u.significand >> shift;
  if (fraction > half || (fraction == half && (integer & 1) != 0)) ++integer;
  return integer;
}

// RoundToInteger's value as an integer, for a finite, non-negative x below
// 2^64, without packing it as an extended number first. Inline: writing
// numbers takes it for every digit string.
inline std::uint64_t RoundToUnsigned(Extended x) { return RoundedMagnitude(Unpack(x)); }

}  // namespace calc
