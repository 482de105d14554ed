// The rounding step and the unchecked product at the edges of what they take.
#include "extended_rounding.h"

#include <gtest/gtest.h>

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
