/*
 * Feeds texts to TryParseNumber and ParseNumber and compares what comes back with expected bit
 * patterns. Two tables list accepted and refused texts, each with its NumberFormat, since "12,5"
 * is valid with a comma and invalid with a point. Another test pins the error message of the
 * throwing variant. The last one builds random texts and works out their values with Add, Multiply
 * and ScaleByPowerOfTen, so a change to those functions moves the expectation too.
 */
#include "calc/parse_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "bit_patterns.h"
#include "calc/errors.h"
#include "calc/extended.h"
#include "extended_arithmetic.h"
#include "extended_integer.h"
#include "power_of_ten.h"

namespace calc {
namespace {

constexpr NumberFormat kPoint('.');
constexpr NumberFormat kComma(',');

struct ValidCase {
  std::string text;
  NumberFormat format;
  // For 12.5 the field 0x4002 is 16386, and less the bias 16383 that is 2^3. The significand
  // 0xC8... is 200/128 = 1.5625, and 1.5625 * 8 = 12.5.
  Extended expected;
};

// Expected patterns: the exact value where the text is exact, otherwise the
// steps of the reading worked out in exact rational arithmetic.
const ValidCase kValidCases[] = {
    {"12.5", kPoint, {0x4002, 0xC800000000000000}},
    {"  12.5  ", kPoint, {0x4002, 0xC800000000000000}},
    {"+12.5", kPoint, {0x4002, 0xC800000000000000}},
    {"-12.5", kPoint, {0xC002, 0xC800000000000000}},
    {"007", kPoint, {0x4001, 0xE000000000000000}},
    {".5", kPoint, {0x3FFE, 0x8000000000000000}},
    {"5.", kPoint, {0x4001, 0xA000000000000000}},
    {".", kPoint, {0x0000, 0x0000000000000000}},
    {"+.", kPoint, {0x0000, 0x0000000000000000}},
    {".e5", kPoint, {0x0000, 0x0000000000000000}},
    {"-.", kPoint, {0x8000, 0x0000000000000000}},
    {"-0", kPoint, {0x8000, 0x0000000000000000}},
    {"1e3", kPoint, {0x4008, 0xFA00000000000000}},
    {"1E3", kPoint, {0x4008, 0xFA00000000000000}},
    {"1e+3", kPoint, {0x4008, 0xFA00000000000000}},
    {"2.5e-3", kPoint, {0x3FF6, 0xA3D70A3D70A3D70A}},
    {"1e", kPoint, {0x3FFF, 0x8000000000000000}},
    {"1e+", kPoint, {0x3FFF, 0x8000000000000000}},
    {"1e-", kPoint, {0x3FFF, 0x8000000000000000}},
    {"1e0005", kPoint, {0x400F, 0xC350000000000000}},
    {"1e600", kPoint, {0x47C8, 0x8EB39714297EFB27}},
    {"1e600 ", kPoint, {0x47C8, 0x8EB39714297EFB27}},
    {"1.18973e4932", kPoint, {0x7FFE, 0xFFFFEAE9B6E2882F}},
    {"1e-4950", kPoint, {0x0000, 0x0000000000000003}},
    {"1e-4951", kPoint, {0x0000, 0x0000000000000000}},
    {"-1e-4999", kPoint, {0x8000, 0x0000000000000000}},
    {"18446744073709551617", kPoint, {0x403F, 0x8000000000000000}},
    {"1e33", kPoint, {0x406C, 0xC5371912364CE306}},
    {"1e-30", kPoint, {0x3F9B, 0xA2425FF75E14FC31}},
    {"0.1", kPoint, {0x3FFB, 0xCCCCCCCCCCCCCCCD}},
    {"1" + std::string(4932, '0') + "e-10", kPoint, {0x7FDD, 0xB8D5652B85296D32}},
    {"0." + std::string(1'000'000, '0') + "1", kPoint, {0x0000, 0x0000000000000000}},
    {"12,5", kComma, {0x4002, 0xC800000000000000}},
    {",5", kComma, {0x3FFE, 0x8000000000000000}},
    {"-,", kComma, {0x8000, 0x0000000000000000}},
    {"1,5e2", kComma, {0x4006, 0x9600000000000000}},
};

TEST(ParseNumberTest, ReadsValidTextsToTheirExactBits) {
  for (const ValidCase& c : kValidCases) {
    // One text is over a million characters long, so messages show only its start.
    const std::string shown = c.text.substr(0, 40);
    const std::optional<Extended> value = TryParseNumber(c.text, c.format);
    // This has to be an ASSERT, because the next check dereferences the optional.
    ASSERT_TRUE(value.has_value())
        << "'" << shown << "' with '" << c.format.DecimalSeparator() << "'";
    EXPECT_EQ(*value, c.expected) << "'" << shown << "' with '" << c.format.DecimalSeparator()
                                  << "'";
  }
}

struct InvalidCase {
  // A std::string carries its length, so the row with an embedded NUL reaches the parser whole. As
  // a C string it would end at the NUL and read as a valid "5".
  std::string text;
  NumberFormat format;
};

// Some refusals depend on the order of the steps. A 1 with 4933 zeros and "e-10" stands for
// 10^4923, which would fit, but the mantissa overflows before it is scaled. With 4932 zeros the
// same text is among the valid cases.
const InvalidCase kInvalidCases[] = {
    {"", kPoint},
    {"   ", kPoint},
    {"+", kPoint},
    {"-", kPoint},
    {"- 5", kPoint},
    {"--5", kPoint},
    {"+-5", kPoint},
    {"e5", kPoint},
    {"-e5", kPoint},
    {"1 e5", kPoint},
    {"1e 5", kPoint},
    {"1e+-5", kPoint},
    {"12,5", kPoint},
    {"1,000.5", kPoint},
    {"1 000", kPoint},
    {"1.2.3", kPoint},
    {"\t5", kPoint},
    {"5\t", kPoint},
    {"5\n", kPoint},
    {"\xA0"
     "5",
     kPoint},
    {std::string("5\0", 2), kPoint},
    {"0x1A", kPoint},
    {"inf", kPoint},
    {"nan", kPoint},
    {"1e5000", kPoint},
    {"1e-5000", kPoint},  // the digit that reaches 500 is the last exponent digit taken
    {"1e600x", kPoint},
    {"1e4999", kPoint},
    {"1e04999", kPoint},
    {"1.18974e4932", kPoint},
    {"1" + std::string(4933, '0') + "e-10", kPoint},
    {"1" + std::string(5000, '0') + "e-4999", kPoint},
    // The mantissa overflows, and the scaling alone would give zero.
    {"1" + std::string(5000, '0') + "." + std::string(121, '0') + "e-4999", kPoint},
    {std::string(1'000'000, '9'), kPoint},
    {"12.5", kComma},
    {"1.000,5", kComma},
};

TEST(ParseNumberTest, RejectsInvalidTexts) {
  for (const InvalidCase& c : kInvalidCases) {
    EXPECT_FALSE(TryParseNumber(c.text, c.format).has_value())
        << "'" << c.text.substr(0, 40) << "' with '" << c.format.DecimalSeparator() << "'";
  }
}

TEST(ParseNumberTest, ConvertErrorQuotesTheTextAsPassed) {
  try {
    // The comma makes the text invalid for kPoint. The outer spaces, which the parser otherwise
    // accepts, must reappear in the message.
    ParseNumber("  1,5 ", kPoint);
    // Reached only when nothing was thrown; without it a silent success would pass.
    FAIL() << "no EConvertError";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), "'  1,5 ' is not a valid floating point value");
  }
  EXPECT_EQ(ParseNumber("-2.5", kPoint), (Extended{0xC000, 0xA000000000000000}));
}

// The reader keeps a mantissa of up to 19 digits as a plain integer and
// scales it in one step. The plain way it stands for: every digit an extended
// N * 10 + d, each rounded, then the general scaling. Mantissas from 1 to 25
// digits, so that both sides of the integer's limit are met, with scales
// inside and beyond one table step.
TEST(ParseNumberTest, TheExactMantissaIsThePlainDigitByDigitOne) {
  // The fixed seed makes a failing round repeat on the next run.
  std::mt19937_64 random(16122026);
  // The first two lie around (2^64 - 1) / 10, where one more digit may or may not fit in 64 bits.
  // The last two are 2^64 - 1 and 2^64 themselves.
  const std::string limits[] = {"1844674407370955160", "1844674407370955161",
                                "18446744073709551615", "18446744073709551616"};
  for (int round = 0; round < 20000; ++round) {
    std::string digits;
    if (round < 4) {
      digits = limits[round];
    } else {
      const auto count = static_cast<int>(1 + random() % 25);
      for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + random() % 10);
    }
    // Ranges from 0 to all the digits, so the point may also end the mantissa or begin it, as in
    // "123." and ".123".
    const auto fraction_digits = static_cast<int>(random() % (digits.size() + 1));
    const auto exponent = static_cast<int>(random() % 81) - 40;

    Extended mantissa = Zero(false);
    for (const char digit : digits) {
      // Both the product and the sum round to 64 bits, so beyond 2^64 the errors of the single
      // steps build up. The reader has to reproduce them, not the nearest value to the text.
      mantissa = Add(Multiply(mantissa, kSmallPowersOfTen[1]),
                     FromUnsigned(static_cast<std::uint64_t>(digit - '0')));
    }
    // Digits after the point lower the scale: 123.45e5 has the mantissa 12345 and two fraction
    // digits, hence 12345 * 10^3. The scale runs from -65 to 40.
    const Extended expected = ScaleByPowerOfTen(mantissa, exponent - fraction_digits);

    const std::string text =
        digits.substr(0, digits.size() - static_cast<std::size_t>(fraction_digits)) + "." +
        digits.substr(digits.size() - static_cast<std::size_t>(fraction_digits)) + "e" +
        std::to_string(exponent);
    const std::optional<Extended> value = TryParseNumber(text, kPoint);
    ASSERT_TRUE(value.has_value()) << text;
    ASSERT_EQ(*value, expected) << text;
  }
}

}  // namespace
}  // namespace calc
