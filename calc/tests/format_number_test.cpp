#include "calc/format_number.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "bit_patterns.h"
#include "calc/evaluate_input.h"
#include "calc/extended.h"
#include "calc/parse_number.h"

namespace calc {
namespace {

constexpr NumberFormat kPoint('.');

struct PatternCase {
  Extended bits;
  const char* expected;
};

const PatternCase kPatternCases[] = {
    {{0x0000, 0x0000000000000000}, "0"},
    {{0x8000, 0x0000000000000000}, "0"},
    {{0x0000, 0x0000000000000001}, "0"},  // the smallest denormal
    {{0x8000, 0x7FFFFFFFFFFFFFFF}, "0"},  // the largest negative denormal
    {{0x0000, 0x8000000000000001}, "0"},  // a pseudo-denormal
    {{0x0001, 0x8000000000000000}, "3.36210314311209E-4932"},
    {{0x8001, 0x8000000000000000}, "-3.36210314311209E-4932"},
    {{0x7FFE, 0xFFFFFFFFFFFFFFFF}, "1.18973149535723E4932"},
    {{0xFFFE, 0xFFFFFFFFFFFFFFFF}, "-1.18973149535723E4932"},
    {{0x3D56, 0x8000000000000000}, "9.96719495109757E-206"},  // 2^-681
    {{0x7FFF, 0x8000000000000000}, "INF"},
    {{0xFFFF, 0x8000000000000000}, "-INF"},
    {{0x7FFF, 0xC000000000000000}, "NAN"},
    {{0xFFFF, 0x8000000000000001}, "NAN"},
    {{0x7FFF, 0x0000000000000000}, "INF"},   // pseudo-infinity
    {{0xFFFF, 0x4000000000000000}, "-INF"},  // pseudo-NaN: integer bit clear
    // Unnormals are read by their value.
    {{0x3FFF, 0x4000000000000000}, "0.5"},
    {{0xBFFF, 0x0000000000000001}, "-1.0842021724855E-19"},
    {{0x3FFF, 0x0000000000000000}, "0"},  // pseudo-zero
    {{0x0001, 0x4000000000000000}, "0"},  // its value is a denormal
};

TEST(FormatNumberTest, WritesEveryKindOfBitPattern) {
  for (const PatternCase& c : kPatternCases) {
    std::ostringstream pattern;
    PrintTo(c.bits, &pattern);
    EXPECT_EQ(FormatNumber(c.bits, kPoint), c.expected) << pattern.str();
  }
}

TEST(FormatNumberTest, RoundsTheEighteenDigitStringNotTheExactValue) {
  // 1234567890123454.999755859375 exactly: its 16th digit is 4, the one of
  // its 18-digit string 5.
  EXPECT_EQ(FormatNumber({0x4031, 0x8C5AA7915757DFFE}, kPoint), "1.23456789012346E15");
}

TEST(FormatNumberTest, UsesTheSeparatorOfTheFormat) {
  const auto value = [](const char* text) { return ParseNumber(text, kPoint); };
  EXPECT_EQ(FormatNumber(value("2.5"), NumberFormat(',')), "2,5");
  EXPECT_EQ(FormatNumber(value("-1.5e-6"), NumberFormat(',')), "-1,5E-6");
  EXPECT_EQ(FormatNumber(value("0.001"), NumberFormat('x')), "0x001");
  // Found by fuzzing: a separator "E" sits beside the exponent's "E".
  EXPECT_EQ(FormatNumber(value("-1.5e-20"), NumberFormat('E')), "-1E5E-20");
}

struct CalculationCase {
  const char* input;
  const char* expected;
};

// Results of calculations, written: the layout rules, the carry of the
// half-up rounding, and the estimate of the decimal exponent at both ends.
const CalculationCase kCalculationCases[] = {
    {"-0*1", "0"},
    {"1e-4940*1", "0"},
    {"99+1", "100"},
    {"9+1", "10"},
    {"-1*1", "-1"},
    {"562949953421311+0", "562949953421311"},       // 2^49 - 1: a whole number's own digits
    {"1125899906842624+0", "1.12589990684262E15"},  // 2^50: the general way
    {"999999999999999+0", "999999999999999"},
    {"140737488355327.5+0", "140737488355328"},  // not whole: rounded the general way
    {"140737488355327.5*2", "281474976710655"},
    {"10/4", "2.5"},
    {"2.5*-1", "-2.5"},
    {"0.1+0.2", "0.3"},
    {"1-0.9", "0.1"},
    {"1/3", "0.333333333333333"},
    {"2/3", "0.666666666666667"},
    {"1/7", "0.142857142857143"},
    {"22/7", "3.14285714285714"},
    {"0.99999999999999995+0", "1"},
    {"1.00000009999999449+0", "1.00000009999999"},
    {"1.00000009999999995+0", "1.0000001"},  // the last eight digits carry into the first
    {"12345678901234.5+0", "12345678901234.5"},
    {"123456789012345+0", "123456789012345"},
    {"1e14*1.23456789012345", "123456789012345"},
    {"100000000000000+0", "100000000000000"},
    {"999999999999999.4+0", "999999999999999"},
    {"999999999999999.5+0", "1E15"},
    {"1e15+0", "1E15"},
    {"1234567890123456+0", "1.23456789012346E15"},
    {"1234567890123445+0", "1.23456789012345E15"},
    {"9999999999999999+0", "1E16"},
    {"1e20+0", "1E20"},
    {"1e308*10", "1E309"},
    {"1e4000*1", "1E4000"},
    {"0.001+0", "0.001"},
    {"0.0001+0", "0.0001"},
    {"0.000123456789012345+0", "0.000123456789012345"},
    {"0.000099+0", "9.9E-5"},
    {"0.00001+0", "1E-5"},
    {"1.5e-6*1", "1.5E-6"},
    {"1/1e4000", "1E-4000"},
    {"1e-205*1", "1E-205"},
    {"9.98e-206*1", "9.98E-206"},
};

TEST(FormatNumberTest, WritesCalculatedResults) {
  for (const CalculationCase& c : kCalculationCases) {
    EXPECT_EQ(EvaluateInput(c.input, kPoint), c.expected) << c.input;
  }
}

}  // namespace
}  // namespace calc
