/*
 * Runs whole input lines through the evaluation and checks which of three outcomes each has: a
 * result text, nothing, or an arithmetic fault. A table covers the first two, with both decimal
 * separators, and each of its lines runs again behind blanks. Faults are checked by exception type
 * and message, and very long lines by their outcome alone.
 */
#include "calc/evaluate_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "bit_patterns.h"
#include "calc/errors.h"

namespace calc {
namespace {

constexpr NumberFormat kPoint('.');
constexpr NumberFormat kComma(',');

struct EvaluationCase {
  std::string input;
  NumberFormat format;
  std::optional<std::string> expected;  // nothing: the output line keeps its text
};

// The rows fit a single split per line, at the first occurrence of the operator chosen, with * and
// / going before - and - before +. So 5--3 is 5 minus -3, while -5+3 splits at its leading minus,
// leaves an empty left operand and gives nothing. 1e-5+2 likewise splits inside the exponent, but
// 1e-5*2 splits at the *.
const EvaluationCase kEvaluationCases[] = {
    {"", kPoint, std::nullopt},
    {"12", kPoint, std::nullopt},
    {"2*3", kPoint, "6"},
    {"2 * 3", kPoint, "6"},
    {"2*-3", kPoint, "-6"},
    {"-3*2", kPoint, "-6"},
    {"-6/2", kPoint, "-3"},
    {"-5+3", kPoint, std::nullopt},
    {"-5-3", kPoint, std::nullopt},
    {"5--3", kPoint, "8"},
    {"1-+2", kPoint, "-1"},
    {"1++2", kPoint, "3"},
    {"1+-2", kPoint, std::nullopt},
    {"6/-2", kPoint, "-3"},
    {"1e-5*2", kPoint, "2E-5"},
    {"1e-5+2", kPoint, std::nullopt},
    {"1e-5-2", kPoint, std::nullopt},
    {"6/2/3", kPoint, std::nullopt},
    {"2+3*4", kPoint, std::nullopt},
    {"10-2-3", kPoint, std::nullopt},
    {"10/4", kPoint, "2.5"},
    {"1/3", kPoint, "0.333333333333333"},
    {"0*-1", kPoint, "0"},
    {"1/", kPoint, std::nullopt},
    {"+", kPoint, std::nullopt},
    {"1e-4000*1e-4000", kPoint, "0"},
    {"1/05", kPoint, "0.2"},
    {"1e4999*0", kPoint, std::nullopt},  // an operand out of range is no number
    {"1,5+2,25", kComma, "3,75"},
    {"1.5+2.25", kComma, std::nullopt},
    {"1.5+2.25", kPoint, "3.75"},
    {"1,5+2,25", kPoint, std::nullopt},
    {std::string("1\0+2", 4), kPoint, std::nullopt},
    {"\xFF+\x80", kPoint, std::nullopt},
};

TEST(EvaluateInputTest, ChoosesTheOperatorAndWritesTheResult) {
  // Leading blanks change no outcome; they make a line long enough to be
  // searched the way long lines are.
  const std::string blanks(40, ' ');
  for (const EvaluationCase& c : kEvaluationCases) {
    // The empty input turns into a line of blanks alone here, and still has to give nothing.
    for (const std::string& input : {c.input, blanks + c.input}) {
      EXPECT_EQ(EvaluateInput(input, c.format), c.expected)
          << "'" << input << "' with '" << c.format.DecimalSeparator() << "'";
    }
  }
}

// An exception of another type passes the handler and fails the test in GoogleTest, so the type is
// checked as strictly as the message.
template <typename Error>
void ExpectFault(const std::string& input, const char* message) {
  try {
    EvaluateInput(input, kPoint);
    ADD_FAILURE() << "'" << input << "' raised nothing";
  } catch (const Error& error) {
    EXPECT_EQ(error.Message(), message) << input;
  }
}

TEST(EvaluateInputTest, RaisesTheThreeArithmeticFaults) {
  ExpectFault<EZeroDivide>("1/0", "Floating point division by zero");
  ExpectFault<EZeroDivide>("1/00", "Floating point division by zero");
  ExpectFault<EZeroDivide>("-1/-0", "Floating point division by zero");
  // The dividend is tiny but not zero, so this is a division by zero and not the invalid 0/0.
  ExpectFault<EZeroDivide>("1e-4950/0", "Floating point division by zero");
  ExpectFault<EInvalidOp>("0/0", "Invalid floating point operation");
  // "-." counts as a zero operand, which makes this zero by zero.
  ExpectFault<EInvalidOp>("-0/-.", "Invalid floating point operation");
  ExpectFault<EOverflow>("1e4932*10", "Floating point overflow");
  // Splits at the first minus: 1e4932 less -1e4932 is 2e4932, beyond the largest number of about
  // 1.19e4932.
  ExpectFault<EOverflow>("1e4932--1e4932", "Floating point overflow");
  ExpectFault<EOverflow>("1e4932+1e4932", "Floating point overflow");
  ExpectFault<EOverflow>("1/1e-4950", "Floating point overflow");
}

TEST(EvaluateInputTest, HugeTextsGetTheirOutcome) {
  // A million fraction digits scale below the range; a million integer
  // digits overflow the mantissa, whatever the exponent.
  EXPECT_EQ(EvaluateInput("0." + std::string(1'000'000, '0') + "5*3", kPoint), "0");
  // The left operand is no number, so the line gives nothing and raises no overflow.
  EXPECT_EQ(EvaluateInput(std::string(1'000'000, '3') + "e-4999*3", kPoint), std::nullopt);
  EXPECT_EQ(EvaluateInput(std::string(1'000'000, '/'), kPoint), std::nullopt);
  EXPECT_EQ(EvaluateInput(std::string(1'000'000, '-') + "1", kPoint), std::nullopt);
}

}  // namespace
}  // namespace calc
