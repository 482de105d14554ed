// The core's own functions at, just inside and just past the limits they
// document: each gives its result up to the limit and throws only past it,
// and never overflows an int on the way.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "bit_patterns.h"

#include "digit_characters.h"
#include "eighteen_digits.h"
#include "extended_arithmetic.h"
#include "extended_rounding.h"
#include "power_of_ten.h"

namespace calc {
namespace {

// The integer bit alone, the smallest normalised significand; with kAllOnes, the largest, it
// brackets the significands tried below.
constexpr std::uint64_t kTop = kIntegerBit;
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
constexpr int kLimit = kExponentLimit;
// An Unpacked stands for significand * 2^exponent, so 1 is 2^63 * 2^-63. Exponents here belong to
// bit 0 of the significand, not to its top bit.
constexpr Unpacked kOne{false, -63, kTop};
const ExtendedDivisor kTen(kSmallPowersOfTen[1]);
// A magnitude of 127 bits, which the inline rounding shifts before it packs.
constexpr UInt128 k127Bits{kTop >> 1, 0};
constexpr Extended kSmallestDenormal{0x0000, 1};
// Field 0x7FFE is the highest for finite values, since 0x7FFF holds the infinities and NaNs.
constexpr Extended kLargestFinite{0x7FFE, kAllOnes};
// Bit 62, the quiet bit, is clear and bit 0 is set, which makes this a signaling NaN and not an
// infinity.
constexpr Extended kSignalingNaN{0x7FFF, kTop | 1};

// One call that must throw. It is held as a function so that it runs inside EXPECT_THROW and not
// while the table is being built.
struct Refusal {
  std::string call;
  std::function<void()> run;
  bool out_of_range;  // otherwise std::invalid_argument
};

// The two exception types are siblings under std::logic_error, so neither EXPECT_THROW accepts the
// other's type: a function that refuses with the wrong kind fails here.
TEST(LimitsTest, EveryInternalRefusesWhatLiesBeyondItsLimit) {
  const Refusal refusals[] = {
      {"Normalised(0)",
       [] {
         // A zero significand has no set bit that could be shifted up to the integer bit.
         Normalised({false, 0, 0});
       },
       false},
      {"Normalised(INT_MIN)",
       [] {
         // Normalising 1 shifts it left by 63 and lowers the exponent by as much, and INT_MIN - 63
         // does not fit an int.
         Normalised({false, INT_MIN, 1});
       },
       true},
      {"PackNormal(INT_MAX)",
       [] {
         PackNormal({false, INT_MAX, kTop});
       },
       true},
      {"PackNormal(past the largest)",
       [] {
         // 2^63 * 2^(16384 - 63) is 2^16384, one binade above the highest normal one, which starts
         // at 2^16383.
         PackNormal({false, 16384 - 63, kTop});
       },
       false},
      {"PackNormal(below the smallest)",
       [] {
         // 2^63 * 2^(-16382 - 64) is 2^-16383, half the smallest normal number. PackNormal refuses
         // it and does not make a denormal.
         PackNormal({false, -16382 - 64, kTop});
       },
       false},
      {"PackNormal(no integer bit)",
       [] {
         PackNormal({false, 0, 1});
       },
       false},
      {"ShiftRightJamming(-1)", [] { ShiftRightJamming(UInt128{1}, -1); }, true},
      {"RoundAndPack(INT_MAX - 100)",
       [] {
         // The magnitude's top bit is bit 127, and INT_MAX - 100 + 127 would overflow an int, so
         // the exponent has to be checked before such a sum is formed.
         RoundAndPack(false, INT_MAX - 100, {kTop, 0});
       },
       true},
      {"RoundAndPack(past the limit)",
       [] {
         RoundAndPack(false, kExponentLimit + 1, {kTop, 0});
       },
       true},
      {"RoundAndPackAnyRange(INT_MIN)", [] { RoundAndPackAnyRange(false, INT_MIN, UInt128{1}); },
       true},
      {"MultiplyFinite(INT_MAX)",
       [] {
         MultiplyFinite(false, {false, INT_MAX, kTop}, kOne);
       },
       true},
      {"DivideNormalised(INT_MIN)",
       [] {
         DivideNormalised(false, {false, INT_MIN, kTop}, kTen);
       },
       true},
      {"ScaleBySmallPowerOfTen(INT_MAX)",
       [] {
         // A magnitude outside the normal range is an invalid argument here, even with an exponent
         // as extreme as INT_MAX; out_of_range is kept for the power, as with 32 and -32 below.
         ScaleBySmallPowerOfTen({false, INT_MAX, kTop}, 1);
       },
       false},
      {"ScaleBySmallPowerOfTen(not normalised)",
       [] {
         ScaleBySmallPowerOfTen({false, 0, 1}, 1);
       },
       false},
      {"ToEighteenDigits(no integer bit)", [] { ToEighteenDigits(1, 10); }, false},
      {"ToEighteenDigits(past the largest)", [] { ToEighteenDigits(kTop, 16384); }, false},
      {"ToEighteenDigits(below the smallest)", [] { ToEighteenDigits(kTop, -16383); }, false},
      {"ToFifteenDigits(0, 0)", [] { ToFifteenDigits(0, 0); }, true},
      {"ToFifteenDigits(10^7, 0)", [] { ToFifteenDigits(10'000'000, 0); }, true},
      {"ToFifteenDigits(10^6, 10^8)", [] { ToFifteenDigits(1'000'000, 100'000'000); }, true},
      {"DecimalExponentEstimate(past the limit)",
       [] { DecimalExponentEstimate(kDecimalEstimateLimit + 1); }, true},
      {"DecimalExponentEstimate(INT_MIN)", [] { DecimalExponentEstimate(INT_MIN); }, true},
      {"RoundAndPack(127 bits, just past -limit)",
       [] { RoundAndPack(false, -kLimit - 1, k127Bits); }, true},
      {"RoundAndPackAnyRange(just past the limit)",
       [] { RoundAndPackAnyRange(false, kLimit + 1, UInt128{1}); }, true},
      {"MultiplyFinite(x just past the limit)",
       [] {
         // The factor 1 brings the exponent -63, so the sum, kLimit - 62, would be back within the
         // limit. Each operand is held to the limit by itself, not the sum.
         MultiplyFinite(false, {false, kLimit + 1, kTop}, kOne);
       },
       true},
      {"MultiplyFinite(y just past -limit)",
       [] {
         MultiplyFinite(false, kOne, {false, -kLimit - 1, kTop});
       },
       true},
      {"DivideNormalised(just past -limit)",
       [] {
         DivideNormalised(false, {false, -kLimit - 1, kTop}, kTen);
       },
       true},
      {"DivideNormalised(a zero divisor)",
       [] { DivideNormalised(false, kOne, ExtendedDivisor(Extended{})); }, false},
      {"ScaleBySmallPowerOfTen(10^32)", [] { ScaleBySmallPowerOfTen(kOne, 32); }, true},
      {"ScaleBySmallPowerOfTen(10^-32)", [] { ScaleBySmallPowerOfTen(kOne, -32); }, true},
      {"ScaleByPowerOfTen(10^5120)",
       [] {
         // The refusal is one-sided: 5120 throws, while -5120 gives +0 in the test of the long
         // scaling below.
         ScaleByPowerOfTen(Extended{0x3FFF, kTop}, 5120);
       },
       true},
      {"ScaleByPowerOfTen(-1)",
       [] {
         ScaleByPowerOfTen(Extended{0xBFFF, kTop}, 1);
       },
       false},
      {"ScaleByPowerOfTen(-0)", [] { ScaleByPowerOfTen(Zero(true), -40); }, false},
      {"ScaleByPowerOfTen(NaN)", [] { ScaleByPowerOfTen(kSignalingNaN, 40); }, false},
      {"ScaleByPowerOfTen(infinity)", [] { ScaleByPowerOfTen(Infinity(false), -40); }, false},
      {"ScaleByPowerOfTen(unsupported)",
       [] {
         // An unnormal: the exponent field is not 0 but the integer bit is clear. It is refused
         // even for the power 0, where there is nothing to scale.
         ScaleByPowerOfTen(Extended{0x3FFF, 1}, 0);
       },
       false},
      {"EightDigitValues(10^8)", [] { EightDigitValues(100'000'000); }, true},
      {"EightDigitValues(UINT32_MAX)", [] { EightDigitValues(UINT32_MAX); }, true},
  };
  for (const Refusal& refusal : refusals) {
    if (refusal.out_of_range) {
      EXPECT_THROW(refusal.run(), std::out_of_range) << refusal.call;
    } else {
      EXPECT_THROW(refusal.run(), std::invalid_argument) << refusal.call;
    }
  }
}

// One call that must return a value. The call text names the failing row, since the comparison
// itself prints just the two values.
struct Result {
  std::string call;
  std::function<Extended()> run;
  Extended expected;
};

// At the exponent limit and just inside it a value lies far beyond the
// format's range, so each result is a zero or an infinity.
TEST(LimitsTest, AtAndJustInsideTheExponentLimitTheResultsAreZeroOrInfinity) {
  const Result results[] = {
      {"RoundAndPack(limit)",
       [] {
         return RoundAndPack(false, kLimit, {kTop, 0});
       },
       Infinity(false)},
      {"RoundAndPack(limit - 1)",
       [] {
         return RoundAndPack(true, kLimit - 1, {kTop, 0});
       },
       Infinity(true)},
      {"RoundAndPack(-limit)",
       [] {
         return RoundAndPack(true, -kLimit, {kTop, 0});
       },
       Zero(true)},
      {"RoundAndPack(127 bits, limit)", [] { return RoundAndPack(false, kLimit, k127Bits); },
       Infinity(false)},
      {"RoundAndPack(127 bits, -limit)", [] { return RoundAndPack(false, -kLimit, k127Bits); },
       Zero(false)},
      {"RoundAndPack(127 bits, -limit + 1)",
       [] { return RoundAndPack(true, -kLimit + 1, k127Bits); }, Zero(true)},
      {"RoundAndPackAnyRange(limit)",
       [] { return RoundAndPackAnyRange(false, kLimit, UInt128{1}); }, Infinity(false)},
      {"RoundAndPackAnyRange(-limit)",
       [] {
         // Even the largest 128-bit magnitude, just under 2^128, falls below half the smallest
         // denormal at -kLimit, so it too must round to zero.
         return RoundAndPackAnyRange(false, -kLimit, {kAllOnes, kAllOnes});
       },
       Zero(false)},
      // x * 1 and x * 2 with x at the limit: the combined exponent lies past it.
      {"MultiplyFinite(-limit, 1)",
       [] {
         return MultiplyFinite(false, {false, -kLimit, kTop}, kOne);
       },
       Zero(false)},
      {"MultiplyFinite(limit, 2)",
       [] {
         return MultiplyFinite(false, {false, kLimit, kTop}, {false, 1, kTop});
       },
       Infinity(false)},
      {"MultiplyFinite(-limit, -limit)",
       [] {
         // The sign of the result is the first argument, given here to match operands of unlike
         // sign. The exponents add up to -2 * kLimit, which must still fit an int.
         return MultiplyFinite(true, {true, -kLimit, kTop}, {false, -kLimit, kTop});
       },
       Zero(true)},
      {"MultiplyFinite(limit, limit)",
       [] {
         return MultiplyFinite(false, {false, kLimit, kAllOnes}, {false, kLimit, kAllOnes});
       },
       Infinity(false)},
      {"MultiplyFinite(limit - 1, -limit + 1)",
       [] {
         // Both operands lie far outside the format, yet their exponents cancel to 0 and leave
         // 2^63 * 2^63 = 2^126, hence the field 0x3FFF + 126. Clamping an operand to zero or
         // infinity beforehand would break this.
         return MultiplyFinite(false, {false, kLimit - 1, kTop}, {false, -kLimit + 1, kTop});
       },
       (Extended{0x3FFF + 126, kTop})},
      {"DivideNormalised(-limit, 10)",
       [] {
         return DivideNormalised(false, {false, -kLimit, kTop}, kTen);
       },
       Zero(false)},
      {"DivideNormalised(limit, 10)",
       [] {
         return DivideNormalised(true, {true, kLimit, kTop}, kTen);
       },
       Infinity(true)},
      {"DivideNormalised(limit, the smallest denormal)",
       [] {
         // Dividing by 2^-16445 raises an exponent that is already at the limit by thousands more,
         // the direction in which an int would overflow first.
         return DivideNormalised(false, {false, kLimit, kTop}, ExtendedDivisor(kSmallestDenormal));
       },
       Infinity(false)},
      {"DivideNormalised(-limit + 1, the largest finite)",
       [] {
         return DivideNormalised(false, {false, -kLimit + 1, kAllOnes},
                                 ExtendedDivisor(kLargestFinite));
       },
       Zero(false)},
  };
  for (const Result& result : results) {
    EXPECT_EQ(result.run(), result.expected) << result.call;
  }
}

// One step of scaling takes the magnitude of every normal number, the
// extremes included, with a result as the general operations give it; just
// outside the normal range it refuses, whatever the exponent.
TEST(LimitsTest, OneScalingStepTakesExactlyTheNormalMagnitudes) {
  // Both ends of the normal exponents, each with the smallest and the largest significand, and 1
  // as a plain case.
  const Unpacked normal[] = {{false, kLowestExponent, kTop},
                             {true, kLowestExponent, kAllOnes},
                             {false, kHighestExponent, kTop},
                             {false, kHighestExponent, kAllOnes},
                             kOne};
  for (const Unpacked magnitude : normal) {
    const Extended packed = PackNormal(magnitude);
    // Both bounds are exclusive, so the table index below stays under kSmallPowerLimit.
    for (int exponent = -kSmallPowerLimit + 1; exponent < kSmallPowerLimit; ++exponent) {
      const Extended power = kSmallPowersOfTen[exponent < 0 ? -exponent : exponent];
      // The table is indexed by the size of the exponent, so 10^-2 means dividing by entry 2.
      // Multiplying by a stored 0.01 would round twice, as 0.01 has no exact binary form.
      const Extended expected = exponent < 0 ? Divide(packed, power) : Multiply(packed, power);
      ASSERT_EQ(ScaleBySmallPowerOfTen(magnitude, exponent), expected)
          << testing::PrintToString(packed) << " * 10^" << exponent;
    }
  }
  // One exponent below the range, one above, the two far limits, and last a good exponent whose
  // significand lacks the integer bit.
  const Unpacked not_normal[] = {{false, kLowestExponent - 1, kTop},
                                 {false, kHighestExponent + 1, kTop},
                                 {false, -kLimit, kTop},
                                 {false, kLimit, kTop},
                                 {false, 0, kAllOnes >> 1}};
  for (const Unpacked magnitude : not_normal) {
    // The power 0 is among them because scaling by 1 must not skip the check of the magnitude.
    for (const int exponent : {-1, 0, 1}) {
      // The stream keeps std::hex until it is reset, so std::dec has to come before the power is
      // printed.
      EXPECT_THROW(ScaleBySmallPowerOfTen(magnitude, exponent), std::invalid_argument)
          << magnitude.exponent << " " << std::hex << magnitude.significand << std::dec << " 10^"
          << exponent;
    }
  }
}

TEST(LimitsTest, TheLongScalingGivesItsResultUpToItsTable) {
  const Extended one{0x3FFF, kTop};
  EXPECT_EQ(ScaleByPowerOfTen(one, 5119), Infinity(false));
  EXPECT_EQ(ScaleByPowerOfTen(one, -5119), Zero(false));
  // Past the table a negative exponent gives +0, whatever the magnitude.
  EXPECT_EQ(ScaleByPowerOfTen(kLargestFinite, -5120), Zero(false));
  // Zero stays zero under the very power that takes 1 to infinity.
  EXPECT_EQ(ScaleByPowerOfTen(Zero(false), 5119), Zero(false));
  // Unlike the single step, the long scaling takes denormals, and the power 0 returns them
  // unchanged.
  EXPECT_EQ(ScaleByPowerOfTen(kSmallestDenormal, 0), kSmallestDenormal);
  // 10^4932 lies just inside the range and 10^4933 beyond it; 10^-4950
  // rounds to a denormal, 10^-4952 lies below half the smallest one.
  EXPECT_EQ(ExponentField(ScaleByPowerOfTen(one, 4932)), 0x7FFE);
  EXPECT_EQ(ScaleByPowerOfTen(one, 4933), Infinity(false));
  // The smallest denormal is 2^-16445, about 3.6E-4951, so 10^-4950 is some 2.7 of its units and
  // must not vanish, while 10^-4952 is about 0.03 of one.
  const Extended denormal = ScaleByPowerOfTen(one, -4950);
  EXPECT_EQ(ExponentField(denormal), 0);
  EXPECT_NE(denormal.significand, 0u);
  EXPECT_EQ(ScaleByPowerOfTen(one, -4952), Zero(false));
}

TEST(LimitsTest, AtTheLimitsTheResultsAreTheFormatsOwn) {
  // The result's exponent may lie up to 63 below -kLimit, so a normalised value can be one that
  // MultiplyFinite and DivideNormalised refuse.
  EXPECT_EQ(Normalised({false, -kLimit, 1}).exponent, -kLimit - 63);
  EXPECT_EQ(Normalised({false, kLimit, kTop}).exponent, kLimit);
  EXPECT_EQ(ShiftRightJamming(UInt128{5}, 0), UInt128{5});
  // Bit 127 moves exactly to bit 0 and nothing is lost. In the next line each set bit is shifted
  // out, and the 1 that remains is the jammed bit recording that.
  EXPECT_EQ(ShiftRightJamming(UInt128{kTop, 0}, 127), UInt128{1});
  EXPECT_EQ(ShiftRightJamming(UInt128{kTop, 1}, 128), UInt128{1});
  EXPECT_EQ(PackNormal({true, kHighestExponent, kTop}), (Extended{0xFFFE, kTop}));
  EXPECT_EQ(PackNormal({false, kLowestExponent, kTop}), (Extended{0x0001, kTop}));

  // The largest and smallest normal magnitudes still have 18 digits, the
  // first of them not 0.
  for (const int exponent : {16383, -16382}) {
    // The exponent here is that of the top bit, 16383 to -16382, and not that of bit 0 as in an
    // Unpacked.
    const EighteenDigits digits = ToEighteenDigits(~std::uint64_t{0}, exponent);
    EXPECT_GE(digits.digits, kIntegerPowersOfTen[17]) << exponent;
    EXPECT_LT(digits.digits, kIntegerPowersOfTen[18]) << exponent;
  }

  // Each byte holds the value of one digit, not its character. The leading digit goes to the
  // lowest byte, so 12345678 gives 01 in the lowest byte and 08 in the highest.
  EXPECT_EQ(EightDigitValues(99'999'999), 0x0909090909090909u);
  EXPECT_EQ(EightDigitValues(12'345'678), 0x0807060504030201u);
  EXPECT_EQ(EightDigitValues(0), 0u);
  // The first argument holds seven digits and the second eight. The count leaves out trailing
  // zeros: 1000000 and 00000000 count 1 digit, all nines count 15.
  EXPECT_EQ(ToFifteenDigits(1'000'000, 0).count, 1);
  EXPECT_EQ(ToFifteenDigits(9'999'999, 99'999'999).count, 15);
}

// Exact or one low for a positive exponent, exact or one high for a
// negative one, over the whole range the estimate takes.
TEST(LimitsTest, TheDecimalExponentEstimateIsWithinOne) {
  for (int n = -kDecimalEstimateLimit; n <= kDecimalEstimateLimit; ++n) {
    // A cast alone truncates toward zero: for n = -1, -0.301 would become 0 where the exponent of
    // 0.5 is -1. Apart from n = 0 the product is never whole, as no other power of two is a power
    // of ten.
    const auto exact = static_cast<int>(std::floor(n * std::log10(2.0L)));
    const int estimate = DecimalExponentEstimate(n);
    // The permitted error lies toward zero on both sides, so a caller has to correct the estimate
    // upward for n >= 0 and downward for negative n.
    if (n >= 0) {
      ASSERT_TRUE(estimate == exact || estimate == exact - 1) << n;
    } else {
      ASSERT_TRUE(estimate == exact || estimate == exact + 1) << n;
    }
  }
}

}  // namespace
}  // namespace calc
