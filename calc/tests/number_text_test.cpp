#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace calc {
namespace {

// A writer that stores a whole block past its text's end, as the number
// writer does, and says how long the text is.
auto BlockWriter(std::string_view text) {
  return [text](NumberText::Room room) {
    std::memset(room.data(), 'x', room.size());
    std::memcpy(room.data(), text.data(), text.size());
    return text.size();
  };
}

TEST(NumberTextTest, AWrittenTextIsWhatItsWriterSaysAndNoMore) {
  EXPECT_EQ(NumberText(BlockWriter("")), "");
  EXPECT_EQ(NumberText(BlockWriter("-1.5E-6")), "-1.5E-6");
  EXPECT_EQ(NumberText(BlockWriter("-1.23456789012345E-4932")), "-1.23456789012345E-4932");
  // The same text, whichever way it came in.
  EXPECT_EQ(NumberText(BlockWriter("12.5")), NumberText("12.5"));
}

TEST(NumberTextTest, ATextLongerThan23CharactersThrows) {
  const std::string_view longest = "12345678901234567890123";
  EXPECT_EQ(NumberText(longest), longest);
  EXPECT_EQ(NumberText(BlockWriter(longest)), longest);
  EXPECT_THROW(NumberText("123456789012345678901234"), std::length_error);
  EXPECT_THROW(NumberText(BlockWriter("123456789012345678901234")), std::length_error);
  EXPECT_THROW(NumberText([](NumberText::Room room) { return room.size(); }), std::length_error);
}

}  // namespace
}  // namespace calc
