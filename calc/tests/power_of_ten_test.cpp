/*
 * Checks the scaling by powers of ten in two ways. The table constants are compared with powers
 * worked out in integer arithmetic, which owes nothing to the code under test. The one-step
 * scaling is then compared with the general one, so its check rests on the first. The remaining
 * tests pin the exponents at which each function refuses or gives zero.
 */
#include "power_of_ten.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "bit_patterns.h"
#include "calc/extended.h"
#include "calc/parse_number.h"
#include "extended_arithmetic.h"
#include "extended_integer.h"
#include "operand_generator.h"
#include "order_and_integers.h"

namespace calc {
namespace {

// 10^k rounded to a 64-bit significand, ties to even, in exact integer
// arithmetic: the limbs of 10^k, least significant first.
Extended RoundedPowerOfTen(int k) {
  std::vector<std::uint32_t> limbs{1};
  for (int i = 0; i < k; ++i) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs) {
      // A carry is at most 9, and (2^32 - 1) * 10 + 9 fits easily in 64 bits.
      const std::uint64_t product = std::uint64_t{limb} * 10 + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs.push_back(static_cast<std::uint32_t>(carry));
  }
  const auto bit = [&](int i) { return (limbs[i / 32] >> (i % 32)) & 1; };
  // The highest limb is nonzero, since a limb is appended only for a nonzero carry, so the search
  // for the top bit ends.
  int top = static_cast<int>(limbs.size()) * 32 - 1;
  while (bit(top) == 0) --top;

  std::uint64_t significand = 0;
  // Positions below bit 0 are filled with zeros: 10 is 1010 in binary, top is 3, and the
  // significand becomes 0xA000000000000000.
  for (int i = top; i > top - 64; --i) significand = (significand << 1) | (i >= 0 ? bit(i) : 0);
  int exponent = top;
  const int first_dropped = top - 64;
  // The first dropped bit is worth half a unit. A negative index means that the power fits in 64
  // bits and is exact.
  if (first_dropped >= 0 && bit(first_dropped) == 1) {
    bool above_half = false;
    for (int i = first_dropped - 1; i >= 0 && !above_half; --i) above_half = bit(i) == 1;
    if (above_half || (significand & 1) == 1) {
      // Rounding up a significand of all ones wraps to 0, which stands for 2^64, so it becomes
      // 2^63 with the exponent one higher.
      if (++significand == 0) {
        significand = kIntegerBit;
        ++exponent;
      }
    }
  }
  return {static_cast<std::uint16_t>(exponent + kExponentBias), significand};
}

TEST(PowerOfTenTest, EveryConstantIsTheRoundedPower) {
  std::vector<int> ks;
  for (int k = 0; k < 32; ++k) ks.push_back(k);
  for (int j = 1; j < 16; ++j) ks.push_back(32 * j);
  for (int j = 1; j < 10; ++j) ks.push_back(512 * j);
  // 1 * P(k) is exact, and every other step of these is a multiplication
  // by P(0) = 1: the scaling gives the constant as it stands.
  for (const int k : ks) {
    EXPECT_EQ(ScaleByPowerOfTen(kSmallPowersOfTen[0], k), RoundedPowerOfTen(k)) << "10^" << k;
  }
}

// The one-step scaling against the general one, over normal magnitudes of the
// whole range, the results overflowing or denormal at the ends included.
TEST(PowerOfTenTest, OneStepScalingIsTheGeneralScaling) {
  OperandGenerator generator(31);
  for (int i = 0; i < 20'000; ++i) {
    const Extended a = generator.FinitePair().first;
    // The one-step scaling demands a set integer bit, so zeros and denormals are skipped.
    if (ExponentField(a) == 0 || (a.significand & kIntegerBit) == 0) continue;
    const Unpacked magnitude = Unpack(a);
    for (int exponent = 1 - kSmallPowerLimit; exponent < kSmallPowerLimit; ++exponent) {
      // The general way runs on the absolute value and gets its sign afterwards, while the
      // one-step way takes the sign within the Unpacked.
      const Extended general = ScaleByPowerOfTen(Abs(a), exponent);
      ASSERT_EQ(ScaleBySmallPowerOfTen(magnitude, exponent),
                IsNegative(a) ? Negate(general) : general)
          << testing::PrintToString(a) << " * 10^" << exponent;
    }
  }
}

TEST(PowerOfTenTest, RefusesArgumentsBeyondItsTables) {
  EXPECT_THROW(ScaleByPowerOfTen(kSmallPowersOfTen[1], 5120), std::out_of_range);
  EXPECT_THROW(ScaleByPowerOfTen(kSmallPowersOfTen[1], INT64_MAX), std::out_of_range);
  const Unpacked one = Unpack(kSmallPowersOfTen[0]);
  EXPECT_THROW(ScaleBySmallPowerOfTen(one, kSmallPowerLimit), std::out_of_range);
  EXPECT_THROW(ScaleBySmallPowerOfTen(one, -kSmallPowerLimit), std::out_of_range);
  // The significand is checked even for exponent 0, where there is nothing to scale.
  EXPECT_THROW(ScaleBySmallPowerOfTen({false, 0, 1}, 0), std::invalid_argument);
  EXPECT_THROW(ScaleBySmallPowerOfTen({false, 0, 1}, -1), std::invalid_argument);
  EXPECT_THROW(ScaleBySmallPowerOfTen({false, 0, 0}, 1), std::invalid_argument);
}

TEST(PowerOfTenTest, NegativeExponentsFromTheUnderflowLimitGiveZero) {
  const Extended big = ParseNumber("1e4000", NumberFormat('.'));
  // The exponent alone decides: 1e4000 * 10^-5120 would be 1e-1120, well within the range, yet the
  // result is zero. At -5119 the value is still scaled.
  EXPECT_EQ(ScaleByPowerOfTen(big, -5120), Extended{});
  EXPECT_EQ(ScaleByPowerOfTen(big, INT64_MIN), Extended{});
  EXPECT_TRUE(reference::Compare(ScaleByPowerOfTen(big, -5119), Extended{}) > 0);
  EXPECT_EQ(ScaleByPowerOfTen(FromUnsigned(7), 0), FromUnsigned(7));
}

}  // namespace
}  // namespace calc
