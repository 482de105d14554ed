// The one rounding step that every operation on extended numbers ends with.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include "argument_errors.h"
#include "calc/extended.h"
#include "uint128.h"

namespace calc {

// A finite value as significand * 2^exponent. Denormals keep their
// significand as it stands, with the exponent of the smallest normal numbers.
struct Unpacked {
  bool negative;
  int exponent;
  std::uint64_t significand;
};

constexpr int kSignificandBits = 64;
// The exponent of the last significand bit of the smallest normal numbers.
constexpr int kLowestExponent = 1 - kExponentBias - (kSignificandBits - 1);
// And of the largest finite ones.
constexpr int kHighestExponent = kExponentField - 1 - kExponentBias - (kSignificandBits - 1);

// For Encoding::kZero and kNonZeroFinite only. A pseudo-denormal is read as a
// denormal with the integer bit set: it has the same value as the normal
// number with exponent field 1.
constexpr Unpacked Unpack(Extended x) {
  const int field = std::max(ExponentField(x), 1);
  return {IsNegative(x), field + kLowestExponent - 1, x.significand};
}

// The size an exponent of an unpacked value or of a magnitude being rounded
// may have: beyond the format's range (about 2^14) many times over, and small
// enough that a sum of two, with a shift of a few hundred, stays far inside
// an int. Every function that takes such an exponent checks it.
inline constexpr int kExponentLimit = 1 << 24;

constexpr void CheckExponent(int exponent, const char* what) {
  if (exponent < -kExponentLimit || exponent > kExponentLimit) ThrowOutOfRange(what);
}

// Whether a value cut down to `kept` rounds up to the next, to nearest with
// ties to even, where what was cut away compares with one half of the last
// kept place as `dropped` with `half`. Every rounding of the core decides so.
template <typename Unsigned>
constexpr bool RoundsUp(Unsigned dropped, Unsigned half, std::uint64_t kept) {
  return dropped > half || (dropped == half && (kept & 1) != 0);
}

// A non-zero finite value with the leading zeros of its significand shifted
// out, the exponent following: its integer bit set, whatever its range. A
// zero significand throws std::invalid_argument.
constexpr Unpacked Normalised(Unpacked x) {
  CheckExponent(x.exponent, "Normalised: an exponent beyond the limit");
  if (x.significand == 0) ThrowInvalidArgument("Normalised: a zero significand");
  const int shift = std::countl_zero(x.significand);
  return {x.negative, x.exponent - shift, x.significand << shift};
}

// Whether x is a normal number as it stands: its integer bit set and its
// exponent in the normal range.
constexpr bool IsNormalMagnitude(Unpacked x) {
  return (x.significand & kIntegerBit) != 0 && x.exponent >= kLowestExponent &&
         x.exponent <= kHighestExponent;
}

// A value with its integer bit set and an exponent in the normal range,
// exactly as it stands. An exponent beyond kExponentLimit throws
// std::out_of_range, other values std::invalid_argument.
inline Extended PackNormal(Unpacked x) {
  CheckExponent(x.exponent, "PackNormal: an exponent beyond the limit");
  if (!IsNormalMagnitude(x)) ThrowInvalidArgument("PackNormal: not a normal number");
  const int field = x.exponent + (kSignificandBits - 1) + kExponentBias;
  return {static_cast<std::uint16_t>((x.negative ? kSignBit : 0) | field), x.significand};
}

// The exponent of a product or quotient of values whose exponents lie
// within kExponentLimit, brought within it for RoundAndPack. Beyond the limit
// every magnitude that RoundAndPack takes gives zero (below it) or infinity
// (above it), however far beyond, so the result is the one at the limit.
constexpr int WithinExponentLimit(int exponent) {
  return std::clamp(exponent, -kExponentLimit, kExponentLimit);
}

// value >> shift, with a 1 in the lowest bit when any bit set was shifted out.
// A negative shift throws std::out_of_range.
inline UInt128 ShiftRightJamming(UInt128 value, int shift) {
  if (shift < 0) ThrowOutOfRange("ShiftRightJamming: a negative shift");
  if (shift == 0) return value;
  if (shift >= 128) return UInt128{value != UInt128{}};
  const bool lost = (value << (128 - shift)) != UInt128{};
  return (value >> shift) | UInt128{lost};
}

// RoundAndPack for every magnitude and range.
Extended RoundAndPackAnyRange(bool negative, int exponent, UInt128 magnitude);

// magnitude * 2^exponent rounded to nearest, ties to even, at 64 bits; a
// result below the normal range is rounded once in the denormal's own
// precision (and becomes normal if it rounds up into that range); one beyond
// the largest finite number becomes infinity. A zero magnitude throws
// std::invalid_argument: its sign is the caller's to decide; an exponent
// beyond kExponentLimit throws std::out_of_range.
//
// Every bit of the magnitude counts. A caller that shifted bits out before
// may fold them into bit 0 (jamming) only where the magnitude is at least
// 2^65: then bit 0 lies below the bit that decides the rounding, and stands
// for what lies below it.
//
// Inline for the usual case, a magnitude of 127 or 128 bits and a normal
// result, which the operations on normal numbers give.
inline Extended RoundAndPack(bool negative, int exponent, UInt128 magnitude) {
  CheckExponent(exponent, "RoundAndPack: an exponent beyond the limit");
  std::uint64_t high = magnitude.high;
  if (high < (kIntegerBit >> 1)) return RoundAndPackAnyRange(negative, exponent, magnitude);
  if (high < kIntegerBit) {
    magnitude = magnitude << 1;
    --exponent;
    high = magnitude.high;
  }
  int field = exponent + 127 + kExponentBias;
  // A 127-bit magnitude at -kExponentLimit is one place past it once
  // shifted, where it gives zero all the same.
  if (field < 1) return RoundAndPackAnyRange(negative, WithinExponentLimit(exponent), magnitude);
  if (RoundsUp(magnitude.low, kIntegerBit, high)) {
    if (++high == 0) {  // carried into the next binade
      high = kIntegerBit;
      ++field;
    }
  }
  if (field >= kExponentField) return Infinity(negative);
  return {static_cast<std::uint16_t>((negative ? kSignBit : 0) | field), high};
}

}  // namespace calc
