/*
 * Checks which byte a NumberFormat holds as its separator, whether built from a text or from a
 * single char.
 */
#include "calc/number_format.h"

#include <gtest/gtest.h>

namespace calc {
namespace {

TEST(NumberFormatTest, TakesAOneByteDecimalPointAndOtherwiseThePoint) {
  EXPECT_EQ(NumberFormatFromDecimalPoint(".").DecimalSeparator(), '.');
  EXPECT_EQ(NumberFormatFromDecimalPoint(",").DecimalSeparator(), ',');
  EXPECT_EQ(NumberFormatFromDecimalPoint("\xB7").DecimalSeparator(), '\xB7');
  EXPECT_EQ(NumberFormatFromDecimalPoint("").DecimalSeparator(), '.');
  // U+066B takes two bytes in UTF-8, so it falls back to the point just as ",," does.
  EXPECT_EQ(NumberFormatFromDecimalPoint("\xD9\xAB").DecimalSeparator(), '.');  // U+066B
  EXPECT_EQ(NumberFormatFromDecimalPoint(",,").DecimalSeparator(), '.');
}

TEST(NumberFormatTest, NeverHoldsNul) {
  EXPECT_EQ(NumberFormat('\0').DecimalSeparator(), '.');
  EXPECT_EQ(NumberFormat().DecimalSeparator(), '.');
}

}  // namespace
}  // namespace calc
