// The one rounding step that every operation on extended numbers ends with.
#pragma once

#include <cstdint>

#include "calc/extended.h"

namespace calc {

__extension__ typedef unsigned __int128 UInt128;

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

// For Encoding::kZero and kFinite only. A pseudo-denormal is read as a
// denormal with the integer bit set: it has the same value as the normal
// number with exponent field 1.
Unpacked Unpack(Extended x);

// value >> shift, with a 1 in the lowest bit when any bit set was shifted out.
UInt128 ShiftRightJamming(UInt128 value, int shift);

// magnitude * 2^exponent (magnitude not 0; bit 0 may carry the jammed bits
// shifted out before) rounded to nearest, ties to even, at 64 bits; a result
// below the normal range is rounded once in the denormal's own precision (and
// becomes normal if it rounds up into that range); one beyond the largest
// finite number becomes infinity.
Extended RoundAndPack(bool negative, int exponent, UInt128 magnitude);

}  // namespace calc
