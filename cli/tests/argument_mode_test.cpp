// duocalc-eval with expressions as arguments, run as a shell would run it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "describe_arguments.h"
#include "run_process.h"

namespace {

using testing_support::Describe;
using testing_support::ProcessResult;
using testing_support::RunProcess;

// The build gives the path of the binary as a string literal.
const std::string kEval = DUOCALC_EVAL_PATH;

// One run of the binary: the arguments, everything it must write to each of the two outputs, and
// its exit status.
struct ArgumentCase {
  std::vector<std::string> arguments;  // after "--separator ."
  std::string out;
  std::string err;
  int exit_code;
};

TEST(ArgumentModeTest, AnswersEachArgumentInOrder) {
  // With 60,000 blanks on each side of "5*2" the argument has 120,003 bytes. Linux with 4 KiB
  // pages refuses a single argument of 131,072 bytes or more, so a much longer run could not even
  // be started.
  const std::string blanks(60'000, ' ');
  // "1e-4000*1e-4000" is too small for the number format and gives 0, not an error. "42" and
  // "-1e3" are numbers without an operation, so evaluating finds no expression in them, while
  // --parse would give their bits.
  const ArgumentCase cases[] = {
      {{"12.5*4", "1/3"}, "50\n0.333333333333333\n", "", 0},
      {{"1e-4000*1e-4000", "5--3", "0*-1"}, "0\n8\n0\n", "", 0},
      {{"1/0"}, "", "duocalc-eval: '1/0': Floating point division by zero\n", 1},
      {{"1e4932*10"}, "", "duocalc-eval: '1e4932*10': Floating point overflow\n", 1},
      {{"12+"}, "", "duocalc-eval: '12+': not an expression\n", 1},
      {{"42"}, "", "duocalc-eval: '42': not an expression\n", 1},
      {{""}, "", "duocalc-eval: '': not an expression\n", 1},
      {{"2*3", "1/0", "x", "4/2"},
       "6\n2\n",
       "duocalc-eval: '1/0': Floating point division by zero\n"
       "duocalc-eval: 'x': not an expression\n",
       1},
      {{blanks + "5*2" + blanks}, "10\n", "", 0},
      // A leading "-" makes no option of a number or an expression.
      {{"-5*2", "-1e3*2", "-6/-2"}, "-10\n-2000\n3\n", "", 0},
      {{"-1e3"}, "", "duocalc-eval: '-1e3': not an expression\n", 1},
      {{"-5+3"}, "", "duocalc-eval: '-5+3': not an expression\n", 1},
      {{"--", "-5*2"}, "-10\n", "", 0},
      {{"--", "--help"}, "", "duocalc-eval: '--help': not an expression\n", 1},
      {{"1", "--parse"}, "3FFF 8000000000000000\n", "", 0},  // an option after its expression
      // --parse and --format answer as a line does.
      {{"--parse", "1", "-0"}, "3FFF 8000000000000000\n8000 0000000000000000\n", "", 0},
      {{"--parse", "abc"}, "", "duocalc-eval: 'abc' is not a valid floating point value\n", 1},
      {{"--parse", "1+1"}, "", "duocalc-eval: '1+1' is not a valid floating point value\n", 1},
      {{"--format", "3FFF C000000000000000", "FFFF 8000000000000000"}, "1.5\n-INF\n", "", 0},
      {{"--format", "1.5"},
       "",
       "duocalc-eval: '1.5': expected SSSS MMMMMMMMMMMMMMMM (4 and 16 hexadecimal digits)\n",
       1},
  };
  for (const ArgumentCase& c : cases) {
    // The separator is fixed so that the results do not hang on the locale of the machine. It
    // stands first because a case may hold "--", after which it would be taken for an expression.
    std::vector<std::string> arguments = {"--separator", "."};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    // Standard input is not read when there are expressions.
    const ProcessResult result = RunProcess(kEval, arguments, "9*9\n");
    // EXPECT lets the loop go on after a mismatch, and the described arguments tell which case
    // failed.
    EXPECT_EQ(result.out, c.out) << Describe(c.arguments);
    EXPECT_EQ(result.err, c.err) << Describe(c.arguments);
    EXPECT_EQ(result.exit_code, c.exit_code) << Describe(c.arguments);
  }
}

TEST(ArgumentModeTest, TheSeparatorAppliesToArgumentsToo) {
  const ProcessResult comma = RunProcess(kEval, {"--separator", ",", "1,5+1", "1.5+1"}, "");
  EXPECT_EQ(comma.out, "2,5\n");
  EXPECT_EQ(comma.err, "duocalc-eval: '1.5+1': not an expression (the decimal separator is ',')\n");
  // One argument without a result is enough for status 1, although "1,5+1" was answered.
  EXPECT_EQ(comma.exit_code, 1);

  // "-a5*2" looks like a short option, but with "a" as the separator it means -0.5*2, so it is
  // answered with -1.
  const ProcessResult letter = RunProcess(kEval, {"--separator", "a", "-a5*2"}, "");
  EXPECT_EQ(letter.out, "-1\n");
  EXPECT_EQ(letter.exit_code, 0);

  // env sets LC_ALL for the child alone, so this process keeps its own locale. The system must
  // have de_DE.UTF-8 installed for the comma to be in force.
  const ProcessResult locale =
      RunProcess("/usr/bin/env", {"LC_ALL=de_DE.UTF-8", kEval, "-1,5*2"}, "");
  EXPECT_EQ(locale.out, "-3\n");
  EXPECT_EQ(locale.exit_code, 0);
}

}  // namespace
