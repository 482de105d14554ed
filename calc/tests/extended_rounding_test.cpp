// The rounding step and the unchecked product at the edges of what they take.
#include "extended_rounding.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <stdexcept>

#include "bit_patterns.h"
#include "extended_arithmetic.h"

namespace calc {
namespace {

TEST(ExtendedRoundingTest, EveryBitOfTheMagnitudeCounts) {
  // 1 + 2^-63: below 2^65 bit 0 is a bit of the result, not a jammed one.
  EXPECT_EQ(RoundAndPack(false, -63, UInt128{0x8000000000000001}),
            (Extended{0x3FFF, 0x8000000000000001}));
  // At 2^65 bit 0 lies below the rounding bit: 2^63 + 1/4 rounds down.
  EXPECT_EQ(RoundAndPack(false, -2, UInt128{2, 1}), (Extended{0x403E, 0x8000000000000000}));
}

// The inline rounding's own way (127 or 128 bits, a normal result) against
// the general one, at ties, carries into the next binade, the edges of the
// normal range, where it hands over or overflows, and across the whole range
// of exponents that both take.
TEST(ExtendedRoundingTest, TheInlineWayIsTheGeneralWay) {
  std::mt19937_64 random(20261216);
  std::uniform_int_distribution<int> any_exponent(-kExponentLimit, kExponentLimit);
  const std::uint64_t highs[] = {kIntegerBit >> 1, kIntegerBit - 1, kIntegerBit, ~std::uint64_t{0},
                                 ~std::uint64_t{0} - 1};
  const std::uint64_t lows[] = {
      0, 1, kIntegerBit - 1, kIntegerBit, kIntegerBit + 1, ~std::uint64_t{0}};
  // The exponents of the magnitude's bit 0 where the result's exponent field
  // is 0, 1, 2, 0x7FFD, 0x7FFE and 0x7FFF, for a 128-bit magnitude; the
  // limits of the exponent and just inside them; and one anywhere between.
  int exponents[] = {-16383 - 127,
                     -16382 - 127,
                     -16381 - 127,
                     16382 - 127,
                     16383 - 127,
                     16384 - 127,
                     -127,
                     0,
                     -kExponentLimit,
                     -kExponentLimit + 1,
                     kExponentLimit - 1,
                     kExponentLimit,
                     0};
  for (int round = 0; round < 2000; ++round) {
    const std::uint64_t high = round < 30 ? highs[round % 5] : random() | kIntegerBit >> 1;
    const std::uint64_t low = round < 30 ? lows[round / 5] : random();
    exponents[std::size(exponents) - 1] = any_exponent(random);
    for (const int exponent : exponents) {
      for (const bool negative : {false, true}) {
        const UInt128 magnitude{high, low};
        ASSERT_EQ(RoundAndPack(negative, exponent, magnitude),
                  RoundAndPackAnyRange(negative, exponent, magnitude))
            << std::hex << high << " " << low << std::dec << " * 2^" << exponent;
      }
    }
  }
}

TEST(ExtendedRoundingTest, AZeroMagnitudeIsRefused) {
  EXPECT_THROW(RoundAndPack(false, 0, UInt128{}), std::invalid_argument);
  EXPECT_THROW(RoundAndPack(true, -16445, UInt128{}), std::invalid_argument);
  EXPECT_THROW(MultiplyFinite(false, Unpack(Extended{}), Unpack(Extended{0x3FFF, kIntegerBit})),
               std::invalid_argument);
}

TEST(ExtendedRoundingTest, TheUncheckedProductTakesDenormals) {
  const Extended denormals[] = {
      {0x0000, 1}, {0x0000, 0x7FFFFFFFFFFFFFFF}, {0x8000, 0x0000000000000003}};
  const Extended factors[] = {
      {0x3FFF, kIntegerBit}, {0x403F, 0xC000000000000000}, {0x7FFE, kIntegerBit}};
  for (const Extended a : denormals) {
    for (const Extended b : factors) {
      EXPECT_EQ(MultiplyFinite(IsNegative(a) != IsNegative(b), Unpack(a), Unpack(b)),
                Multiply(a, b))
          << testing::PrintToString(a) << " * " << testing::PrintToString(b);
    }
  }
}

}  // namespace
}  // namespace calc
