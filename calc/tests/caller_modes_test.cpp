// The core computes in integers: whatever x87 mode a caller is in, with
// faults unmasked too, reading, writing and evaluating give the same results,
// trap nowhere, and leave the caller's mode and flags as they were.
#include <gtest/gtest.h>

#include <cfenv>
#include <optional>
#include <ostream>
#include <string>

#include "bit_patterns.h"
#include "calc/errors.h"
#include "calc/evaluate_input.h"
#include "calc/format_number.h"
#include "calc/parse_number.h"
#include "caller_modes.h"

namespace calc {
namespace {

constexpr NumberFormat kPoint('.');

struct Outcome {
  std::optional<Extended> read;
  std::string written;    // the value read, written
  std::string evaluated;  // the output text, "unchanged" or the error kind

  friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome RunCore(const std::string& text) {
  Outcome outcome{TryParseNumber(text, kPoint), "", ""};
  if (outcome.read) outcome.written = FormatNumber(*outcome.read, kPoint).View();
  try {
    const std::optional<NumberText> output = EvaluateInput(text, kPoint);
    outcome.evaluated = output ? output->View() : "unchanged";
  } catch (const Exception& error) {
    outcome.evaluated = error.ClassName();
  }
  return outcome;
}

// A text and what evaluating it gives in the default mode, which holds each
// row to the work it names: a text that evaluated to "unchanged" would run no
// operation at all.
struct ModeCase {
  std::string text;
  std::string evaluated;

  // The test's name shows the text, a long one by its start.
  friend void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << '\'' << c.text.substr(0, 24) << (c.text.size() > 24 ? "...'" : "'");
  }
};

class CallerModesTest : public testing::TestWithParam<ModeCase> {
 protected:
  void SetUp() override { std::fegetenv(&saved_); }
  void TearDown() override { std::fesetenv(&saved_); }

 private:
  std::fenv_t saved_;
};

TEST_P(CallerModesTest, GiveTheSameResultsAndKeepTheMode) {
  using namespace caller_modes;
  const std::string& text = GetParam().text;
  const Outcome expected = RunCore(text);
  ASSERT_EQ(expected.evaluated, GetParam().evaluated) << "'" << text << "'";
  for (const CallerMode& mode : kCallerModes) {
    Enter(mode);
    const FloatingPointState before = CurrentState();
    const Outcome outcome = RunCore(text);
    const FloatingPointState after = CurrentState();
    std::fesetenv(FE_DFL_ENV);

    EXPECT_EQ(before, after) << "'" << text << "' under " << mode.name;
    EXPECT_EQ(outcome.read, expected.read) << "'" << text << "' under " << mode.name;
    EXPECT_EQ(outcome.written, expected.written) << "'" << text << "' under " << mode.name;
    EXPECT_EQ(outcome.evaluated, expected.evaluated) << "'" << text << "' under " << mode.name;
  }
}

// 5e-4932 and 4e-4932, normal numbers whose difference is a denormal: written
// without an exponent, whose "-" the subtraction's operator would take.
const std::string kTinyDifference =
    "0." + std::string(4931, '0') + "5-0." + std::string(4931, '0') + "4";

// Inexact, overflowing, underflowing and invalid operands, read and written (a
// lone number is no expression; "1e-4950" is 1e minus 4950); operations that
// round, fault or underflow.
INSTANTIATE_TEST_SUITE_P(
    Texts, CallerModesTest,
    testing::Values(ModeCase{"0.1", "unchanged"}, ModeCase{"1e4999", "unchanged"},
                    ModeCase{"1e-4950", "-4949"}, ModeCase{"abc", "unchanged"},
                    ModeCase{"1/3", "0.333333333333333"}, ModeCase{"2/3", "0.666666666666667"},
                    ModeCase{"1e4932*10", "EOverflow"}, ModeCase{"0/0", "EInvalidOp"},
                    ModeCase{"1/0", "EZeroDivide"}, ModeCase{"1e-4000*1e-4000", "0"},
                    ModeCase{kTinyDifference, "0"}));

}  // namespace
}  // namespace calc
