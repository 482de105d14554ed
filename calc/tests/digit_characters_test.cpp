/*
 * Checks the packed form of a 15-digit integer by storing it as text and comparing that with
 * std::to_chars. Pinned and random values pass through the same helper, which also works out the
 * expected count of significant digits from the text. A last test pins the order in which packed
 * characters reach memory.
 */
#include "digit_characters.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <random>
#include <string>

namespace calc {
namespace {

std::string TextOf(PackedCharacters characters) {
  char text[16];
  StoreCharacters(characters, text);
  return std::string(text, sizeof text);
}

// The digits and the count against the C++ library's own writing, with the
// 16th character a "0".
void ExpectDigitsOf(std::uint64_t value) {
  char expected[16];
  std::to_chars(expected, expected + 15, value);
  expected[15] = '0';
  const std::string text(expected, sizeof expected);
  // The first digit is not zero, so the search finds one: 120000000000000 has its last at index 1,
  // a count of 2.
  const auto significant = static_cast<int>(text.substr(0, 15).find_last_not_of('0')) + 1;

  // Seven digits and eight: 123456789012345 is passed as 1234567 and 89012345.
  const FifteenDigits digits = ToFifteenDigits(static_cast<std::uint32_t>(value / 100'000'000),
                                               static_cast<std::uint32_t>(value % 100'000'000));
  EXPECT_EQ(TextOf(digits.packed), text) << value;
  EXPECT_EQ(digits.count, significant) << value;
}

TEST(DigitCharactersTest, WritesFifteenDigitsAndCountsTheSignificantOnes) {
  for (const std::uint64_t value :
       {100'000'000'000'000u, 999'999'999'999'999u, 123'456'789'012'345u, 100'000'000'000'001u,
        120'000'000'000'000u, 100'000'010'000'000u, 100'000'001'000'000u, 909'090'909'090'900u}) {
    ExpectDigitsOf(value);
  }
  std::mt19937_64 random(15);
  std::uniform_int_distribution<std::uint64_t> values(100'000'000'000'000u, 999'999'999'999'999u);
  for (int i = 0; i < 100'000; ++i) {
    // At least as many trailing zeros as i % 15, every count in turn.
    std::uint64_t power = 1;
    for (int zeros = i % 15; zeros > 0; --zeros) power *= 10;
    ExpectDigitsOf(values(random) / power * power);
  }
}

TEST(DigitCharactersTest, StoresCharactersInTheirOrderOnEveryMachine) {
  PackedCharacters characters;
  // 'a' is shifted in last and ends in the lowest byte, which has to be stored first.
  for (int i = 15; i >= 0; --i)
    characters = characters << 8 | PackedCharacters{std::uint64_t{'a'} + i};
  EXPECT_EQ(TextOf(characters), "abcdefghijklmnop");
}

}  // namespace
}  // namespace calc
