// duocalc-eval's options as a user meets them in a shell: the real binary's
// answers to the command lines around the expressions.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "run_process.h"

namespace {

using testing_support::ProcessResult;
using testing_support::RunProcess;

const std::string kEval = DUOCALC_EVAL_PATH;
const std::string kTryHelp = "Try 'duocalc-eval --help'.\n";

struct CommandLineCase {
  std::vector<std::string> arguments;
  std::string out;  // "usage" stands for the whole usage text
  std::string err;
  int exit_code;
};

std::string Describe(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& argument : arguments) text += " '" + argument + "'";
  return text;
}

std::string Refusal(const std::string& separator) {
  return "duocalc-eval: '" + separator +
         "' cannot be the separator: it can be part of a number or an expression\n" + kTryHelp;
}

std::vector<CommandLineCase> Cases() {
  const std::string version = "duocalc-eval " DUOCALC_VERSION "\n";
  std::vector<CommandLineCase> cases = {
      {{"--version"}, version, "", 0},
      {{"-V"}, version, "", 0},
      {{"--separator", ",", "-V"}, version, "", 0},
      {{"--help"}, "usage", "", 0},
      {{"-h"}, "usage", "", 0},
      {{"--bogus", "1+1"}, "", "duocalc-eval: unknown option '--bogus'\n" + kTryHelp, 2},
      {{"-x"}, "", "duocalc-eval: unknown option '-x'\n" + kTryHelp, 2},
      {{"-e3*2"}, "", "duocalc-eval: unknown option '-e3*2'\n" + kTryHelp, 2},
      {{"--parse", "--format"},
       "",
       "duocalc-eval: only one of --parse and --format may be given, once\n" + kTryHelp,
       2},
      {{"--separator"}, "", "duocalc-eval: --separator needs a value\n" + kTryHelp, 2},
      {{"--separator", ",", "--separator", ",", "1+1"},
       "",
       "duocalc-eval: --separator may be given only once\n" + kTryHelp,
       2},
      {{"--separator", "ab", "1+1"},
       "",
       "duocalc-eval: the separator must be one byte, not 'ab'\n" + kTryHelp,
       2},
      // The only way to give NUL: an argument ends at it.
      {{"--separator", "", "1+1"},
       "",
       "duocalc-eval: the separator must be one byte, not ''\n" + kTryHelp,
       2},
      // The other common separator in a text that is not an expression.
      {{"--separator", ",", "1.5*2", "1,5*2"},
       "3\n",
       "duocalc-eval: 1.5*2: not an expression (the decimal separator is ',')\n",
       1},
      {{"--separator", ".", "1,5*2", "x"},
       "",
       "duocalc-eval: 1,5*2: not an expression (the decimal separator is '.')\n"
       "duocalc-eval: x: not an expression\n",
       1},
      {{"--separator", ";", "1.5*2"}, "", "duocalc-eval: 1.5*2: not an expression\n", 1},
  };
  for (const std::string separator :
       {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "+", "-", "*", "/", "e", "E", " "}) {
    cases.push_back({{"--separator", separator, "1/4"}, "", Refusal(separator), 2});
  }
  return cases;
}

TEST(CommandLineTest, AnswersOptionsAndReportsUsageErrors) {
  const ProcessResult help = RunProcess(kEval, {"--help"}, "");
  ASSERT_EQ(help.out.rfind("usage: duocalc-eval", 0), 0u) << help.out;

  for (const CommandLineCase& c : Cases()) {
    const ProcessResult result = RunProcess(kEval, c.arguments, "1+1\n");
    EXPECT_EQ(result.out, c.out == "usage" ? help.out : c.out) << Describe(c.arguments);
    EXPECT_EQ(result.err, c.err) << Describe(c.arguments);
    EXPECT_EQ(result.exit_code, c.exit_code) << Describe(c.arguments);
  }
}

// The locale's separator is named as --separator's would be.
TEST(CommandLineTest, TheHintNamesTheLocalesSeparator) {
  const ProcessResult result =
      RunProcess("/usr/bin/env", {"LC_ALL=de_DE.UTF-8", kEval, "1.5*2"}, "");
  EXPECT_EQ(result.err, "duocalc-eval: 1.5*2: not an expression (the decimal separator is ',')\n");
  EXPECT_EQ(result.exit_code, 1);
}

// The version of the package's newest entry, without its epoch and revision.
std::string ChangelogVersion() {
  std::ifstream changelog(DUOCALC_SOURCE_DIR "/debian/changelog");
  std::string first_line;
  std::getline(changelog, first_line);
  const std::size_t open = first_line.find('(');
  const std::size_t close = first_line.find(')', open);
  if (open == std::string::npos || close == std::string::npos) return "";
  std::string version = first_line.substr(open + 1, close - open - 1);
  if (const std::size_t epoch = version.find(':'); epoch != std::string::npos) {
    version.erase(0, epoch + 1);
  }
  if (const std::size_t revision = version.rfind('-'); revision != std::string::npos) {
    version.erase(revision);
  }
  return version;
}

TEST(CommandLineTest, TheVersionIsTheDebianChangelogs) {
  const std::string version = ChangelogVersion();
  ASSERT_FALSE(version.empty()) << "no version in debian/changelog";
  EXPECT_EQ(RunProcess(kEval, {"--version"}, "").out, "duocalc-eval " + version + "\n");
}

}  // namespace
