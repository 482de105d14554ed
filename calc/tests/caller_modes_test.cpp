// The core computes in integers: whatever x87 mode a caller is in, with
// faults unmasked too, reading, writing and evaluating give the same results,
// trap nowhere, and leave the caller's mode and flags as they were.
#include <gtest/gtest.h>

#include <cfenv>
#include <optional>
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

class CallerModesTest : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { std::fegetenv(&saved_); }
  void TearDown() override { std::fesetenv(&saved_); }

 private:
  std::fenv_t saved_;
};

TEST_P(CallerModesTest, GiveTheSameResultsAndKeepTheMode) {
  using namespace caller_modes;
  const std::string text = GetParam();
  const Outcome expected = RunCore(text);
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

// Inexact, overflowing, underflowing and invalid operands; operations that
// round, fault or underflow.
INSTANTIATE_TEST_SUITE_P(Texts, CallerModesTest,
                         testing::Values("0.1", "1e4999", "1e-4950", "abc", "1/3", "2/3",
                                         "1e4932*10", "0/0", "1/0", "1e-4000*1e-4000",
                                         "1e-4940-1e-4945"));

}  // namespace
}  // namespace calc
