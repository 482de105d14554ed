#include "eighteen_digits.h"

#include "calc/extended.h"
#include "extended_arithmetic.h"
#include "extended_integer.h"
#include "power_of_ten.h"

namespace calc {
namespace {

constexpr std::uint64_t kTenTo17 = 100'000'000'000'000'000;
constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000;

}  // namespace

EighteenDigits ToEighteenDigits(std::uint64_t significand, int binary_exponent) {
  // 19728 / 2^16 lies just below log10(2): the estimate is exact or one off,
  // and the checks below correct it either way.
  int exponent = ((binary_exponent * 19728) >> 16) + 1;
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
  if (digits >= kTenTo18) {
    // digits / 10 rounded to an extended number, then to an integer. The
    // quotient lies below 2^60, so the extended one keeps at least 4
    // fraction bits: tenths other than 5 stay on their side of one half, and
    // 5 tenths is exact. So this is the integer quotient rounded half to even.
    const std::uint64_t remainder = digits % 10;
    digits /= 10;
    if (remainder > 5 || (remainder == 5 && (digits & 1) != 0)) ++digits;
    ++exponent;
  } else if (digits < kTenTo17) {
    digits *= 10;
    --exponent;
  }
  return {digits, exponent};
}

}  // namespace calc
