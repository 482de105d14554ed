// The core's own functions at and beyond the limits they document: each
// either gives its result at the limit or throws past it, and never
// overflows an int on the way.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "digit_characters.h"
#include "eighteen_digits.h"
#include "extended_arithmetic.h"
#include "extended_rounding.h"
#include "power_of_ten.h"

namespace calc {
namespace {

// A significand with just bit 63 set is the smallest normalised one. As bit 0 weighs 2^exponent,
// kOne is 2^63 * 2^-63 = 1.
constexpr std::uint64_t kTop = kIntegerBit;
constexpr Unpacked kOne{false, -63, kTop};
const ExtendedDivisor kTen(kSmallPowersOfTen[1]);

// The call is wrapped in a function so that it runs inside EXPECT_THROW and not while the table is
// built. The label names the row when it fails.
struct Refusal {
  std::string call;
  std::function<void()> run;
  // The two exception types are siblings under std::logic_error, so a row that throws the other
  // kind fails.
  bool out_of_range;  // otherwise std::invalid_argument
};

TEST(LimitsTest, EveryInternalRefusesWhatLiesBeyondItsLimit) {
  const Refusal refusals[] = {
      {"Normalised(0)",
       [] {
         Normalised({false, 0, 0});
       },
       false},
      {"Normalised(INT_MIN)",
       [] {
         // Bringing the 1 up to bit 63 lowers the exponent by 63, which an int at INT_MIN cannot
         // hold.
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
         // 2^63 * 2^(16384 - 63) is 2^16384, one binade above the largest normal. The int
         // arithmetic is harmless here, so the refusal is invalid_argument and not out_of_range.
         PackNormal({false, 16384 - 63, kTop});
       },
       false},
      {"PackNormal(below the smallest)",
       [] {
         // The value is 2^-16383, whose exponent field would be 0, the field of zeros and
         // denormals.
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
         // The magnitude's top bit is bit 127, and INT_MAX - 100 + 127 no longer fits an int.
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
         ScaleBySmallPowerOfTen({false, INT_MAX, kTop}, 1);
       },
       true},
      {"ScaleBySmallPowerOfTen(not normalised)",
       [] {
         // The exponent 0 is harmless, so the missing integer bit alone causes the refusal.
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
  };
  for (const Refusal& refusal : refusals) {
    if (refusal.out_of_range) {
      EXPECT_THROW(refusal.run(), std::out_of_range) << refusal.call;
    } else {
      EXPECT_THROW(refusal.run(), std::invalid_argument) << refusal.call;
    }
  }
}

TEST(LimitsTest, AtTheLimitsTheResultsAreTheFormatsOwn) {
  // At the limit itself the call must still return: 2^127 scaled up overflows to infinity, and
  // scaled down it rounds to a zero that keeps its sign.
  EXPECT_EQ(RoundAndPack(false, kExponentLimit, {kTop, 0}), Infinity(false));
  EXPECT_EQ(RoundAndPack(true, -kExponentLimit, {kTop, 0}), Zero(true));
  // The significand 1 moves up 63 places, so the exponent may end below -kExponentLimit. The limit
  // binds the argument, not the result.
  EXPECT_EQ(Normalised({false, -kExponentLimit, 1}).exponent, -kExponentLimit - 63);
  EXPECT_EQ(ShiftRightJamming(UInt128{5}, 0), UInt128{5});
  // The value is -2^16383, so the field is 16383 + 16383 = 0x7FFE, and the sign bit makes it
  // 0xFFFE. The next line gives field 1, the lowest of a normal.
  EXPECT_EQ(PackNormal({true, 16383 - 63, kTop}), (Extended{0xFFFE, kTop}));
  EXPECT_EQ(PackNormal({false, -16382 - 63, kTop}), (Extended{0x0001, kTop}));

  // The largest and smallest normal magnitudes still have 18 digits, the
  // first of them not 0.
  for (const int exponent : {16383, -16382}) {
    // The exponent passed here belongs to the integer bit, not to bit 0, so the range runs from
    // -16382 to 16383 without the offset of 63.
    const EighteenDigits digits = ToEighteenDigits(~std::uint64_t{0}, exponent);
    EXPECT_GE(digits.digits, kIntegerPowersOfTen[17]) << exponent;
    EXPECT_LT(digits.digits, kIntegerPowersOfTen[18]) << exponent;
  }

  // The arguments are the first seven and the last eight digits. Trailing zeros are not counted,
  // so 1000000 and 0 leave one digit.
  EXPECT_EQ(ToFifteenDigits(1'000'000, 0).count, 1);
  EXPECT_EQ(ToFifteenDigits(9'999'999, 99'999'999).count, 15);
}

// Exact or one low for a positive exponent, exact or one high for a
// negative one, over the whole range the estimate takes.
TEST(LimitsTest, TheDecimalExponentEstimateIsWithinOne) {
  for (int n = -kDecimalEstimateLimit; n <= kDecimalEstimateLimit; ++n) {
    // The floor matters for negative n: for -1 the product is about -0.301, whose floor is -1,
    // while the cast alone would give 0.
    const auto exact = static_cast<int>(std::floor(n * std::log10(2.0L)));
    const int estimate = DecimalExponentEstimate(n);
    if (n >= 0) {
      ASSERT_TRUE(estimate == exact || estimate == exact - 1) << n;
    } else {
      ASSERT_TRUE(estimate == exact || estimate == exact + 1) << n;
    }
  }
}

}  // namespace
}  // namespace calc
