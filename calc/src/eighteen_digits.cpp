#include "eighteen_digits.h"

#include "argument_errors.h"
#include "calc/extended.h"
#include "extended_arithmetic.h"
#include "extended_integer.h"
#include "power_of_ten.h"

namespace calc {

EighteenDigits ToEighteenDigits(std::uint64_t significand, int binary_exponent) {
  if ((significand & kIntegerBit) == 0 || binary_exponent < 1 - kExponentBias ||
      binary_exponent > kExponentBias) {
    ThrowInvalidArgument("ToEighteenDigits: not a normal magnitude");
  }
  int exponent = DecimalExponentEstimate(binary_exponent) + 1;
  // Below 10^19, so the rounded value is an integer of 64 bits, and the
  // comparisons with 10^18 and 10^17 and the exact product by 10 can be made
  // on it.
  const int scale = 18 - exponent;
  const Extended scaled =
      scale > -kSmallPowerLimit && scale < kSmallPowerLimit
          ? ScaleBySmallPowerOfTen({false, binary_exponent - 63, significand}, scale)
          : ScaleByPowerOfTen(
                {static_cast<std::uint16_t>(binary_exponent + kExponentBias), significand}, scale);
  std::uint64_t digits = RoundToUnsigned(scaled).value();
  if (digits >= kIntegerPowersOfTen[18]) {
    // digits / 10 rounded to an extended number, then to an integer. The
    // quotient lies below 2^60, so the extended one keeps at least 4
    // fraction bits: tenths other than 5 stay on their side of one half, and
    // 5 tenths is exact. So this is the integer quotient rounded half to even.
    const std::uint64_t remainder = digits % 10;
    digits /= 10;
    if (RoundsUp(remainder, std::uint64_t{5}, digits)) ++digits;
    ++exponent;
  } else if (digits < kIntegerPowersOfTen[17]) {
    digits *= 10;
    --exponent;
  }
  return {digits, exponent};
}

}  // namespace calc
