/*
 * Checks the hexadecimal form in both directions, and that lines close to it are refused with a
 * reason.
 */
#include "answers/bits_text.h"

#include <gtest/gtest.h>

namespace answers {
namespace {

TEST(BitsTextTest, WritesUppercaseFields) {
  EXPECT_EQ(WriteBitsText({0x3FFF, 0x8000000000000000}), "3FFF 8000000000000000");
  // Both fields keep their leading zeros, so the length is the same for each number.
  EXPECT_EQ(WriteBitsText({0x8000, 0x0000000000000000}), "8000 0000000000000000");
  EXPECT_EQ(WriteBitsText({0x406C, 0xC5371912364CE306}), "406C C5371912364CE306");
}

TEST(BitsTextTest, ReadsBothCases) {
  EXPECT_EQ(std::get<calc::Extended>(ReadBitsText("406C C5371912364CE306")),
            (calc::Extended{0x406C, 0xC5371912364CE306}));
  EXPECT_EQ(std::get<calc::Extended>(ReadBitsText("7fff c000000000000000")),
            (calc::Extended{0x7FFF, 0xC000000000000000}));
}

TEST(BitsTextTest, GivesAReasonForOtherLines) {
  // Some lines fail by their length, such as those with 15 or 17 digits. Others have the right 21
  // characters, so that a later test must refuse them: the tab by the separator test, "3FFG" and
  // "+FFF" by the digit test.
  for (const std::string_view line :
       {"", "3FFF", "3FFF 800000000000000", "3FFF 80000000000000000", "3FFF  8000000000000000",
        "3FFF\t8000000000000000", "3FFG 8000000000000000", "+FFF 8000000000000000",
        "3FFF -000000000000000", "3FFF 8000000000000000\r", " 3FF 8000000000000000"}) {
    EXPECT_TRUE(std::holds_alternative<std::string>(ReadBitsText(line))) << "'" << line << "'";
  }
}

}  // namespace
}  // namespace answers
