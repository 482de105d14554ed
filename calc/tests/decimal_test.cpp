// The two ways to a number's digits against each other, and the text that
// writing builds from them against the same text put together character by
// character.
#include "decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "calc/format_number.h"
#include "digit_characters.h"
#include "extended_integer.h"
#include "operand_generator.h"

namespace calc {
namespace {

// All 16 characters are stored, zeros after the last significant digit included, and the count
// cuts those off: 2500 gives "25".
std::string DigitsOf(const Decimal& decimal) {
  char text[16];
  StoreCharacters(decimal.digits.packed, text);
  return std::string(text, static_cast<std::size_t>(decimal.digits.count));
}

TEST(DecimalTest, WholeNumbersGiveTheDigitsOfTheGeneralWay) {
  std::mt19937_64 random(15);
  // power is 10^(digits - 1) and next 10^digits, so the integers from power to next - 1 are those
  // with exactly that many digits.
  std::uint64_t power = 1;
  for (int digits = 1; digits <= 15; ++digits, power *= 10) {
    const std::uint64_t next = power * 10;
    // The edges of each length and some inner forms: for three digits 100, 101, 999, 500 and 205.
    for (const std::uint64_t integer : {power, power + 1, next - 1, power * 5, power * 2 + 5}) {
      const Extended value = FromUnsigned(integer);
      const std::optional<Decimal> whole = WholeNumberDecimal(value);
      const std::optional<Decimal> general = ScaledDecimal(value);
      ASSERT_TRUE(whole && general) << integer;
      EXPECT_EQ(DigitsOf(*whole), DigitsOf(*general)) << integer;
      EXPECT_EQ(whole->exponent, general->exponent) << integer;
      // The digits stand behind the decimal point, 25 being 0.25 * 10^2, so the exponent equals
      // the digit count. This also catches both ways being wrong alike.
      EXPECT_EQ(whole->exponent, digits) << integer;
    }
    for (int i = 0; i < 2000; ++i) {
      const std::uint64_t integer = power + random() % (next - power);
      const std::optional<Decimal> whole = WholeNumberDecimal(FromUnsigned(integer));
      const std::optional<Decimal> general = ScaledDecimal(FromUnsigned(integer));
      ASSERT_TRUE(whole && general) << integer;
      ASSERT_EQ(whole->digits.packed, general->digits.packed) << integer;
      ASSERT_EQ(whole->digits.count, general->digits.count) << integer;
      ASSERT_EQ(whole->exponent, general->exponent) << integer;
    }
  }
}

TEST(DecimalTest, OnlyWholeNumbersBelowTenToTheFifteenTakeTheShortWay) {
  // The short way must decline each of these. 2^50 is 1125899906842624, which has 16 digits.
  const Extended others[] = {
      {},                            // 0
      {0x3FFE, 0x8000000000000000},  // 0.5
      {0x3FFF, 0xC000000000000000},  // 1.5
      FromUnsigned(1'000'000'000'000'000),
      FromUnsigned(std::uint64_t{1} << 50),
      {0xBFFF, 0x4000000000000000},  // an unnormal
      {0x0000, 0x8000000000000000},  // a pseudo-denormal
  };
  for (const Extended value : others) {
    EXPECT_FALSE(WholeNumberDecimal(value)) << testing::PrintToString(value);
  }
  EXPECT_TRUE(WholeNumberDecimal(Negate(FromUnsigned(7))));
  EXPECT_THROW(ScaledDecimal({0x7FFF, 0x8000000000000000}), std::invalid_argument);
}

// The layouts of writing, put together from the digits one character at a
// time.
std::string TextOf(Extended value, char separator) {
  const std::optional<Decimal> decimal = ScaledDecimal(value);
  // A value without digits returns before its sign is looked at, so a negative zero gets no minus.
  if (!decimal) return "0";
  const std::string digits = DigitsOf(*decimal);
  const int exponent = decimal->exponent;
  std::string text = IsNegative(value) ? "-" : "";
  // The scientific layout puts one digit before the separator, hence exponent - 1 below: 0.00002
  // is 0.2 * 10^-4 and becomes 2E-5.
  if (exponent > 15 || exponent < -3) {
    text += digits[0];
    if (digits.size() > 1) (text += separator) += digits.substr(1);
    return (text += 'E') += std::to_string(exponent - 1);
  }
  // 0.0002 is 0.2 * 10^-3, so three zeros go between the separator and the digits.
  if (exponent <= 0) return ((text += '0') += separator) += std::string(-exponent, '0') + digits;
  const auto whole = static_cast<std::size_t>(exponent);
  // With no digits left for a fraction, zeros fill up the whole part and no separator is written:
  // "25" with exponent 4 is 2500.
  if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0');
  return ((text += digits.substr(0, whole)) += separator) += digits.substr(whole);
}

TEST(DecimalTest, WritingLaysOutTheDigitsCharacterByCharacter) {
  OperandGenerator generator(4932);
  std::mt19937_64 random(5);
  for (int i = 0; i < 100'000; ++i) {
    Extended value = generator.FinitePair().first;
    // Every plain layout as often as the scientific one.
    if (i % 2 == 0) {
      // Exponents from -16 to 51 give magnitudes from 2^-16, about 0.000015, to below 2^52, about
      // 4.5 * 10^15, which passes both limits of the plain layouts. The integer bit is set to make
      // the pattern a normal number.
      const auto field = static_cast<std::uint16_t>(kExponentBias - 16 + random() % 68);
      value = {static_cast<std::uint16_t>((value.sign_exponent & kSignBit) | field),
               value.significand | kIntegerBit};
    }
    for (const char separator : {'.', ','}) {
      ASSERT_EQ(FormatNumber(value, NumberFormat(separator)).View(), TextOf(value, separator))
          << testing::PrintToString(value);
    }
  }
}

}  // namespace
}  // namespace calc
