#include "extended_rounding.h"

#include <bit>

#include "argument_errors.h"

namespace calc {

namespace {

int BitLength(UInt128 value) {
  if (value.high != 0) return 128 - std::countl_zero(value.high);
  return 64 - std::countl_zero(value.low);
}

}  // namespace

Extended RoundAndPackAnyRange(bool negative, int exponent, UInt128 magnitude) {
  CheckExponent(exponent, "RoundAndPack: an exponent beyond the limit");
  if (magnitude == UInt128{}) ThrowInvalidArgument("RoundAndPack: a zero magnitude");
  const int top = BitLength(magnitude) - 1;
  int field = exponent + top + kExponentBias;
  // The shift to the right that leaves 64 significand bits, more where the
  // result is denormal and its last bit has the weight of the smallest ones.
  int shift = top - (kSignificandBits - 1);
  if (field < 1) {
    shift += 1 - field;
    field = 0;
  }

  std::uint64_t significand = 0;
  if (shift <= 0) {
    significand = (magnitude << -shift).low;
  } else if (shift <= 128) {
    // Beyond 128 bits everything is dropped, and it lies below one half.
    const UInt128 half = UInt128{1} << (shift - 1);
    const UInt128 dropped = shift == 128 ? magnitude : magnitude & ((half << 1) - UInt128{1});
    if (shift < 128) significand = (magnitude >> shift).low;
    if (RoundsUp(dropped, half, significand)) {
      if (++significand == 0) {  // carried into the next binade
        significand = kIntegerBit;
        ++field;
      }
    }
  }
  if (field == 0 && (significand & kIntegerBit) != 0) field = 1;  // rounded up to normal
  if (field >= kExponentField) return Infinity(negative);
  return {static_cast<std::uint16_t>((negative ? kSignBit : 0) | field), significand};
}

}  // namespace calc
