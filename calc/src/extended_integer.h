// Unsigned integers and extended numbers.
#pragma once

#include <cstdint>
#include <optional>

#include "calc/extended.h"
#include "extended_rounding.h"

namespace calc {

// Exact: every 64-bit integer has an extended number.
Extended FromUnsigned(std::uint64_t value);

// x rounded to an integer, to nearest, ties to even, where that integer lies
// from 0 to 2^64 - 1 (a -0 counts as 0); nothing for every other x, NaNs,
// infinities and unsupported patterns included. Inline: writing numbers
// takes it for every digit string.
inline std::optional<std::uint64_t> RoundToUnsigned(Extended x) {
  const Encoding kind = Classify(x);
  if (kind == Encoding::kZero) return 0;
  if (kind != Encoding::kNonZeroFinite) return std::nullopt;
  const Unpacked u = Unpack(x);
  // The significand of a finite value is below 2^64, so with an exponent of
  // 0 it is the integer, and from 1 on the value is 2^64 or more.
  if (u.exponent > 0) return std::nullopt;
  std::uint64_t integer = u.significand;
  if (u.exponent < 0) {
    // Below one half everything rounds to zero.
    if (u.exponent < -kSignificandBits) return 0;
    // In 64-bit words: the fraction is the significand's low shift bits, all
    // of them where the shift is 64.
    const int shift = -u.exponent;
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    const std::uint64_t fraction = u.significand & (half - 1 + half);
    integer = shift == kSignificandBits ? 0 : u.significand >> shift;
    if (RoundsUp(fraction, half, integer)) ++integer;
  }
  if (u.negative && integer != 0) return std::nullopt;
  return integer;
}

}  // namespace calc
