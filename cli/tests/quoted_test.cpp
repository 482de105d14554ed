#include "quoted.h"

#include <gtest/gtest.h>

#include <string>

namespace cli {
namespace {

TEST(QuotedTest, QuotesAsAShellReadsAndEscapesWhatWouldAct) {
  const struct {
    std::string text;
    std::string quoted;
  } cases[] = {
      {"1/0", "'1/0'"},
      {"", "''"},
      {"it's", "'it'\\''s'"},
      {"'", "\\'"},
      {"1+1\n2", "'1+1'$'\\n''2'"},
      {"\x1B[31mred", "$'\\e''[31mred'"},
      {"\a\b\t\n\v\f\r\x01\x1F\x7F", "$'\\a\\b\\t\\n\\v\\f\\r\\x01\\x1f\\x7f'"},
      {std::string("1\0"
                   "2",
                   3),
       "'1'$'\\x00''2'"},
      // Well-formed characters of every length show as they are.
      {"1\xC2\xB7"
       "5 \xE2\x82\xAC \xF0\x9F\x98\x80",
       "'1\xC2\xB7"
       "5 \xE2\x82\xAC \xF0\x9F\x98\x80'"},
      // C1 controls, and marks that reorder or break the line.
      {"\xC2\x85\xC2\x9B", "$'\\xc2\\x85\\xc2\\x9b'"},
      {"a\xE2\x80\xAE"
       "b\xE2\x81\xA6"
       "c\xE2\x80\xA8",
       "'a'$'\\xe2\\x80\\xae''b'$'\\xe2\\x81\\xa6''c'$'\\xe2\\x80\\xa8'"},
      {"\xE2\x80\x8F\xE2\x80\xA9", "$'\\xe2\\x80\\x8f\\xe2\\x80\\xa9'"},
      // Bytes of no character: stray, overlong, a surrogate, beyond U+10FFFF,
      // cut short.
      {"\xFF*2", "$'\\xff''*2'"},
      {"\x80"
       "1",
       "$'\\x80''1'"},
      {"\xC0\x80", "$'\\xc0\\x80'"},
      {"\xE0\x9F\xBF", "$'\\xe0\\x9f\\xbf'"},
      {"\xED\xA0\x80", "$'\\xed\\xa0\\x80'"},
      {"\xF4\x90\x80\x80", "$'\\xf4\\x90\\x80\\x80'"},
      {"\xE2\x82"
       "1",
       "$'\\xe2\\x82''1'"},
      {"\xF0\x9F\x98", "$'\\xf0\\x9f\\x98'"},
  };
  for (const auto& c : cases) EXPECT_EQ(Quoted(c.text), c.quoted) << c.quoted;
}

// Every text of two bytes: no control byte, and no C1 control in UTF-8,
// comes through.
TEST(QuotedTest, NothingThatActsComesThroughRaw) {
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      const std::string quoted =
          Quoted(std::string{static_cast<char>(first), static_cast<char>(second)});
      for (std::size_t i = 0; i < quoted.size(); ++i) {
        const auto byte = static_cast<unsigned char>(quoted[i]);
        const bool c1 = byte == 0xC2 && i + 1 < quoted.size() &&
                        static_cast<unsigned char>(quoted[i + 1]) <= 0x9F;
        EXPECT_TRUE(byte >= 0x20 && byte != 0x7F && !c1) << first << " " << second;
      }
    }
  }
}

// Cut at a character's boundary, never inside one.
TEST(QuotedTest, CutsALongTextAndSaysItsLength) {
  const std::string full(kQuotedBytes, '7');
  EXPECT_EQ(Quoted(full), "'" + full + "'");
  EXPECT_EQ(Quoted(full + "8"), "'" + full + "'... (65 bytes)");
  std::string escaped_newlines;
  for (std::size_t i = 0; i < kQuotedBytes; ++i) escaped_newlines += "\\n";
  EXPECT_EQ(Quoted(std::string(100'000, '\n')), "$'" + escaped_newlines + "'... (100000 bytes)");
  const std::string before_euro(kQuotedBytes - 1, 'a');
  EXPECT_EQ(Quoted(before_euro + "\xE2\x82\xAC"), "'" + before_euro + "'... (66 bytes)");
}

}  // namespace
}  // namespace cli
