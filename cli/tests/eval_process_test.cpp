// duocalc-eval as other tools drive it: whole runs of the real binary.
#include <gtest/gtest.h>
#include <langinfo.h>

#include <clocale>
#include <string>

#include "run_process.h"

namespace {

using testing_support::InteractiveProcess;
using testing_support::ProcessResult;
using testing_support::RunProcess;

// Handed to posix_spawn, which searches no PATH, so the macro has to give a path that holds from
// the test's working directory.
const std::string kEval = DUOCALC_EVAL_PATH;

// The decimal point of an installed locale, or "" when it is not installed.
std::string DecimalPointOf(const char* name) {
  const locale_t locale = newlocale(LC_NUMERIC_MASK, name, locale_t{});
  if (locale == locale_t{}) return {};
  std::string point = nl_langinfo_l(RADIXCHAR, locale);
  freelocale(locale);
  return point;
}

// Six lines give six replies in order, and the faults among them leave the exit code at 0. The
// carriage return stays part of its line, so "1+1\r" is not evaluated. 1e4932*10 is 1e4933, above
// the 80-bit extended maximum of about 1.19e4932, hence EOverflow. "2*3" has no line break, yet
// the end of input completes it.
TEST(EvalProcessTest, RepliesOnceForEveryLine) {
  const ProcessResult result = RunProcess(kEval, {"--separator", "."},
                                          "12.5*4\n\n1/0\n1+1\r\n1e4932*10\n"
                                          "2*3");
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out,
            "= 50\n"
            "unchanged\n"
            "error EZeroDivide: Floating point division by zero\n"
            "unchanged\n"
            "error EOverflow: Floating point overflow\n"
            "= 6\n");
  EXPECT_EQ(result.err, "");
}

// No bytes are no line at all; a lone line break would be an empty line and get "unchanged".
TEST(EvalProcessTest, EmptyInputGivesNoReply) {
  const ProcessResult result = RunProcess(kEval, {}, "");
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, "");
}

TEST(EvalProcessTest, ParseAndFormatModes) {
  // Replies show the sign and exponent word, then the significand. 1 has the biased exponent
  // 16383, which is 3FFF; -0 keeps its sign bit as 8000; 0.1 is 1.6 * 2^-4, so its exponent is
  // 16379, or 3FFB. The text with a NUL is built with its length, since a plain literal would end
  // at the NUL.
  const ProcessResult parsed = RunProcess(kEval, {"--parse", "--separator", ","},
                                          "1\n-0\n0,1\n1.5\n" + std::string("1\0", 2) + "\n");
  EXPECT_EQ(parsed.out,
            "3FFF 8000000000000000\n"
            "8000 0000000000000000\n"
            "3FFB CCCCCCCCCCCCCCCD\n"
            "error EConvertError: '1.5' is not a valid floating point value\n"
            "error EConvertError: '" +
                std::string("1\0", 2) + "' is not a valid floating point value\n");

  const ProcessResult formatted =
      RunProcess(kEval, {"--format", "--separator", "."},
                 "3FFF 8000000000000000\nnonsense\n7FFF C000000000000000\n");
  EXPECT_EQ(formatted.exit_code, 0);
  // An ASSERT, because the next substr starts at 2 and would throw on a shorter text.
  ASSERT_EQ(formatted.out.substr(0, 2), "1\n");
  EXPECT_EQ(formatted.out.substr(2, 7), "error: ");
  EXPECT_EQ(formatted.out.substr(formatted.out.size() - 4), "NAN\n");
}

// A comma, a separator of several bytes (which falls back to "."), an unknown
// locale and C.
TEST(EvalProcessTest, TakesTheLocalesSeparatorWithoutTheOption) {
  // A missing ps_AF would give "." as well, as an unknown locale does.
  ASSERT_GT(DecimalPointOf("ps_AF.UTF-8").size(), 1U)
      << "ps_AF.UTF-8, a decimal point of several bytes, is not installed (scripts/install-deps "
         "test makes it)";
  const struct {
    const char* locale;
    const char* output;
  } cases[] = {
      {"de_DE.UTF-8", "= 2,5\nunchanged\n"},
      {"ps_AF.UTF-8", "unchanged\n= 2.5\n"},
      {"xx_YY.bogus", "unchanged\n= 2.5\n"},
      {"C", "unchanged\n= 2.5\n"},
  };
  for (const auto& c : cases) {
    const ProcessResult result =
        RunProcess("/usr/bin/env", {std::string("LC_ALL=") + c.locale, kEval}, "1,5+1\n1.5+1\n");
    EXPECT_EQ(result.exit_code, 0) << c.locale;
    EXPECT_EQ(result.out, c.output) << c.locale;
  }
}

TEST(EvalProcessTest, LinesOfMegabytes) {
  // An operand of four million sevens is far beyond the extended range, but it leaves the line
  // unchanged instead of giving EOverflow. The tiny first operand counts as 0.
  const std::string huge_operand(4'000'000, '7');
  const ProcessResult result = RunProcess(
      kEval, {"--separator", "."},
      "0." + std::string(4'000'000, '0') + "1*2\n" + huge_operand + "+1\n" + huge_operand + "\n");
  EXPECT_EQ(result.out, "= 0\nunchanged\nunchanged\n");
}

TEST(EvalProcessTest, AnswersEachLineBeforeTheNextArrives) {
  InteractiveProcess eval(kEval, {"--separator", "."});
  eval.Write("12.5*4\n");
  // The input is still open, so a program that kept its replies until the end of input would run
  // into the timeout; ReadLine then gives nullopt, which equals no text.
  EXPECT_EQ(eval.ReadLine(std::chrono::seconds(10)), "= 50");
  eval.Write("7/2\n");
  EXPECT_EQ(eval.ReadLine(std::chrono::seconds(10)), "= 3.5");
  EXPECT_EQ(eval.Finish(), 0);
}

// Replies are held back while more input is ready, and all of them go out
// before the program waits: for two lines sent at once, and for a line that
// is still unfinished.
TEST(EvalProcessTest, HandsOutEveryReplyBeforeWaiting) {
  InteractiveProcess eval(kEval, {"--separator", "."});
  eval.Write("1+1\n2*3\n1/");
  EXPECT_EQ(eval.ReadLine(std::chrono::seconds(10)), "= 2");
  EXPECT_EQ(eval.ReadLine(std::chrono::seconds(10)), "= 6");
  eval.Write("0\n");
  EXPECT_EQ(eval.ReadLine(std::chrono::seconds(10)),
            "error EZeroDivide: Floating point division by zero");
  eval.Write("9/3");
  EXPECT_EQ(eval.Finish(), 0);
  // Finish closes only the input side; the reply stays in the output pipe and can be read after
  // the program has exited.
  EXPECT_EQ(eval.ReadLine(std::chrono::seconds(10)), "= 3");
}

// Many blocks of lines of every length, so that lines straddle the reads.
TEST(EvalProcessTest, AnswersEveryLineOfALongInput) {
  std::string input;
  std::string expected;
  for (int i = 0; i < 200'000; ++i) {
    input += std::string(static_cast<std::size_t>(i % 13), ' ') + std::to_string(i) + "*2\n";
    expected += "= " + std::to_string(2 * i) + "\n";
    // Forty extra lines of 70,000 to 265,000 blanks, each longer than 64 KiB. The NUL after "1+1"
    // makes them unchanged instead of 2.
    if (i % 5000 == 0) {
      input += std::string(70'000 + i, ' ') + "1+1" + std::string("\0", 1) + "\n";
      expected += "unchanged\n";
    }
  }
  const ProcessResult result = RunProcess(kEval, {"--separator", "."}, input);
  EXPECT_EQ(result.exit_code, 0);
  // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both texts, over a megabyte each, on
  // a mismatch.
  EXPECT_TRUE(result.out == expected) << "the replies differ";
  EXPECT_EQ(result.err, "");
}

// A reader that goes away ends the program at once and without a word,
// whether SIGPIPE kills it or, ignored, turns into a failed write.
TEST(EvalProcessTest, AClosedOutputEndsQuietly) {
  std::string input;
  // A million replies of four bytes are far more than a pipe holds by default, so the program is
  // still writing when head leaves.
  for (int i = 0; i < 1'000'000; ++i) input += "1+1\n";
  for (const std::string trap : {"", "trap '' PIPE; "}) {
    const ProcessResult result = RunProcess(
        "/bin/sh",
        {"-c", "{ " + trap + "\"$0\" --separator .; echo \"status $?\" >&2; } | head -1", kEval},
        input);
    EXPECT_EQ(result.out, "= 2\n") << trap;
    // 141 is 128 plus 13, the shell's status for a death by SIGPIPE. An ignored signal stays
    // ignored in the program the shell starts, so there the write fails and the status is 1.
    // Comparing the whole text also shows that the program itself printed nothing.
    EXPECT_EQ(result.err, trap.empty() ? "status 141\n" : "status 1\n") << trap;
  }
}

TEST(EvalProcessTest, AFailedReadIsReported) {
  // Opening a directory for reading succeeds and only the read fails. exec puts the program in the
  // shell's place, so the exit code is its own.
  const ProcessResult result =
      RunProcess("/bin/sh", {"-c", "exec \"$0\" --separator . < /", kEval}, "");
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err.rfind("duocalc-eval: standard input: ", 0), 0u) << result.err;
}

}  // namespace
