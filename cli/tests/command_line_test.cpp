// duocalc-eval's options as a user meets them in a shell: the real binary's
// answers to the command lines around the expressions.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "describe_arguments.h"
#include "run_process.h"

namespace {

using testing_support::Describe;
using testing_support::ProcessResult;
using testing_support::RunProcess;

const std::string kEval = DUOCALC_EVAL_PATH;
// This is a copy of the text in options.h, so a change there fails the usage error cases until it
// is made here too.
const std::string kTryHelp = "Try 'duocalc-eval --help' for more information.\n";

// One run of the binary with exactly these arguments; unlike in the argument tests, no separator
// is put before them.
struct CommandLineCase {
  std::vector<std::string> arguments;
  std::string out;  // "usage" stands for the whole usage text
  std::string err;
  int exit_code;
};

// Puts a message in the frame that main gives it on standard error: the program's name before it
// and the hint line after it.
std::string UsageError(const std::string& message) {
  return "duocalc-eval: " + message + "\n" + kTryHelp;
}

// Takes the separator already quoted, because a control byte is shown as an escape and not in
// plain quotes.
std::string Refusal(const std::string& quoted_separator) {
  return UsageError(quoted_separator +
                    " cannot be the separator: digits, + - * /, e, E, blanks and control bytes "
                    "are refused");
}

// Builds the table at run time, since some cases need the long text and the refused separators are
// added in loops.
std::vector<CommandLineCase> Cases() {
  // The version macro must be a string literal, as it is joined with its neighbours when compiled.
  const std::string version = "duocalc-eval " DUOCALC_VERSION "\n";
  // Far over the 64 bytes that a message shows, yet short enough for Linux to pass as one
  // argument. The cut text shows 64 sevens and the full size; with an "x" added the size reads
  // 100001.
  const std::string long_text(100'000, '7');
  // Help wins over version in either order, so "-hV" and "-Vh" print the same. "-a5*2" is judged
  // only after all options are read, so a later "--separator a" still makes it an expression.
  // "-hx" is no bundle, since "x" names no option, and is reported whole. The literal "1\xC2\xB7"
  // ends before "5" because a hexadecimal escape would take the 5 as one more digit.
  std::vector<CommandLineCase> cases = {
      {{"--version"}, version, "", 0},
      {{"-V"}, version, "", 0},
      {{"--separator", ",", "-V"}, version, "", 0},
      {{"--help"}, "usage", "", 0},
      {{"-h"}, "usage", "", 0},
      // Options as GNU's getopt_long takes them: a value after "=" or as the
      // next argument, long options shortened, short ones bundled.
      {{"--separator=,", "1,5*2"}, "3\n", "", 0},
      {{"--sep", ",", "1,5*2"}, "3\n", "", 0},
      {{"--sep=.", "--pa", "1"}, "3FFF 8000000000000000\n", "", 0},
      {{"--f", "--se", ".", "3FFF C000000000000000"}, "1.5\n", "", 0},
      {{"-hV"}, "usage", "", 0},
      {{"-Vh"}, "usage", "", 0},
      {{"--vers"}, version, "", 0},
      // Options after the expressions, until "--"; help and version answer
      // without evaluating anything.
      {{"1,5*2", "--separator", ","}, "3\n", "", 0},
      {{"1+1", "--help"}, "usage", "", 0},
      {{"1/0", "-V"}, version, "", 0},
      {{"-a5*2", "--separator", "a"}, "-1\n", "", 0},
      {{"--separator", ".", "1+1", "--", "--parse", "-x"},
       "2\n",
       "duocalc-eval: '--parse': not an expression\n"
       "duocalc-eval: '-x': not an expression\n",
       1},
      {{"--bogus", "1+1"}, "", UsageError("unknown option '--bogus'"), 2},
      {{"1+1", "--bogus"}, "", UsageError("unknown option '--bogus'"), 2},
      {{"-x"}, "", UsageError("unknown option '-x'"), 2},
      {{"-hx"}, "", UsageError("unknown option '-hx'"), 2},
      {{"-e3*2"}, "", UsageError("unknown option '-e3*2'"), 2},
      {{"--help=x"}, "", UsageError("--help takes no value"), 2},
      {{"--parse", "--format"},
       "",
       UsageError("only one of --parse and --format may be given, once"),
       2},
      {{"--separator"}, "", UsageError("--separator needs a value"), 2},
      {{"1+1", "--sep"}, "", UsageError("--separator needs a value"), 2},
      {{"--separator", ",", "--separator", ",", "1+1"},
       "",
       UsageError("--separator may be given only once"),
       2},
      {{"--separator", "ab", "1+1"}, "", UsageError("the separator must be one byte, not 'ab'"), 2},
      // The only ways to give NUL: an argument ends at it.
      {{"--separator", "", "1+1"}, "", UsageError("the separator must be one byte, not ''"), 2},
      {{"--separator=", "1+1"}, "", UsageError("the separator must be one byte, not ''"), 2},
      // Echoed texts in quotes, with the bytes that would act on a terminal or
      // break the line as escapes, and a long one cut.
      {{"--separator", ".", "\x1B[31mred", "1+1\n2", "1+1\r", "\xFF*2", "it's",
        "1\xC2\xB7"
        "5",
        ""},
       "",
       "duocalc-eval: $'\\e''[31mred': not an expression\n"
       "duocalc-eval: '1+1'$'\\n''2': not an expression\n"
       "duocalc-eval: '1+1'$'\\r': not an expression\n"
       "duocalc-eval: $'\\xff''*2': not an expression\n"
       "duocalc-eval: 'it'\\''s': not an expression\n"
       "duocalc-eval: '1\xC2\xB7"
       "5': not an expression\n"
       "duocalc-eval: '': not an expression\n",
       1},
      {{"--separator", ".", long_text},
       "",
       "duocalc-eval: '" + long_text.substr(0, 64) + "'... (100000 bytes): not an expression\n",
       1},
      {{"--separator", ".", "--parse", long_text + "x", "1\n"},
       "",
       "duocalc-eval: '" + long_text.substr(0, 64) +
           "'... (100001 bytes) is not a valid floating point value\n"
           "duocalc-eval: '1'$'\\n' is not a valid floating point value\n",
       1},
      {{"--sep=" + long_text},
       "",
       UsageError("the separator must be one byte, not '" + long_text.substr(0, 64) +
                  "'... (100000 bytes)"),
       2},
      {{"--bogus\n"}, "", UsageError("unknown option '--bogus'$'\\n'"), 2},
      // The other common separator in a text that is not an expression.
      {{"--separator", ",", "1.5*2", "1,5*2"},
       "3\n",
       "duocalc-eval: '1.5*2': not an expression (the decimal separator is ',')\n",
       1},
      {{"--separator", ".", "1,5*2", "x"},
       "",
       "duocalc-eval: '1,5*2': not an expression (the decimal separator is '.')\n"
       "duocalc-eval: 'x': not an expression\n",
       1},
      {{"--separator", ";", "1.5*2"}, "", "duocalc-eval: '1.5*2': not an expression\n", 1},
  };
  // Bytes of numbers and expressions, blanks and control bytes.
  for (const std::string separator :
       {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "+", "-", "*", "/", "e", "E", " "}) {
    // The argument after "--separator" is taken as its value whatever it begins with, so "-"
    // reaches the check for refused bytes and is not read as an expression. The refusal ends the
    // run before "1/4" is answered.
    cases.push_back({{"--separator", separator, "1/4"}, "", Refusal("'" + separator + "'"), 2});
  }
  // Tab, line feed and escape have names in the shell's form, while other control bytes get two
  // lowercase hexadecimal digits: 0x7F splits into 7 and 15 and is shown as \x7f.
  const std::pair<std::string, std::string> controls[] = {{"\t", "$'\\t'"},
                                                          {"\n", "$'\\n'"},
                                                          {"\x01", "$'\\x01'"},
                                                          {"\x1B", "$'\\e'"},
                                                          {"\x7F", "$'\\x7f'"}};
  for (const auto& [separator, quoted] : controls) {
    // The value is given after "=" here and as the next argument in the loop above, so both forms
    // are seen to reach the refusal.
    cases.push_back({{"--separator=" + separator, "1/4"}, "", Refusal(quoted), 2});
  }
  return cases;
}

TEST(CommandLineTest, AnswersOptionsAndReportsUsageErrors) {
  // The usage text is taken from the binary itself, so its wording can change without a change to
  // the table.
  const ProcessResult help = RunProcess(kEval, {"--help"}, "");
  // Comparing the help text with itself would pass even if it were empty, so its beginning is
  // checked first, and the test stops here if that is wrong.
  ASSERT_EQ(help.out.rfind("Usage: duocalc-eval", 0), 0u) << help.out;

  for (const CommandLineCase& c : Cases()) {
    // No case should read standard input. If one wrongly did, the line "1+1" would be answered
    // with "= 2", which no case expects.
    const ProcessResult result = RunProcess(kEval, c.arguments, "1+1\n");
    EXPECT_EQ(result.out, c.out == "usage" ? help.out : c.out) << Describe(c.arguments);
    EXPECT_EQ(result.err, c.err) << Describe(c.arguments);
    EXPECT_EQ(result.exit_code, c.exit_code) << Describe(c.arguments);
  }
}

// The locale's separator is named as --separator's would be.
TEST(CommandLineTest, TheHintNamesTheLocalesSeparator) {
  // Without --separator the format comes from the locale, and LC_ALL overrides the other locale
  // variables that the child inherits.
  const ProcessResult result =
      RunProcess("/usr/bin/env", {"LC_ALL=de_DE.UTF-8", kEval, "1.5*2"}, "");
  EXPECT_EQ(result.err,
            "duocalc-eval: '1.5*2': not an expression (the decimal separator is ',')\n");
  EXPECT_EQ(result.exit_code, 1);
}

// The version of the package's newest entry, without its epoch and revision.
std::string ChangelogVersion() {
  // When the file cannot be opened, the line stays empty, no parenthesis is found and the result
  // is an empty string.
  std::ifstream changelog(DUOCALC_SOURCE_DIR "/debian/changelog");
  std::string first_line;
  std::getline(changelog, first_line);
  const std::size_t open = first_line.find('(');
  // The search starts at the opening parenthesis; if there was none, it starts past the end and
  // finds nothing either.
  const std::size_t close = first_line.find(')', open);
  if (open == std::string::npos || close == std::string::npos) return "";
  // From "duocalc (1:2.3-4)" the parentheses at 8 and 16 give the 7 characters "1:2.3-4"; without
  // the epoch that is "2.3-4", and without the revision "2.3".
  std::string version = first_line.substr(open + 1, close - open - 1);
  if (const std::size_t epoch = version.find(':'); epoch != std::string::npos) {
    version.erase(0, epoch + 1);
  }
  // The last hyphen is the one that begins the revision, as the version before it may hold hyphens
  // of its own: "1.0-rc-2" becomes "1.0-rc".
  if (const std::size_t revision = version.rfind('-'); revision != std::string::npos) {
    version.erase(revision);
  }
  return version;
}

// The table above expects the version that the build passes in, so it cannot notice a build whose
// number differs from the package's. This test compares the binary with the changelog instead.
TEST(CommandLineTest, TheVersionIsTheDebianChangelogs) {
  const std::string version = ChangelogVersion();
  // Stops with a clear message when no version could be read, before the comparison below would
  // fail with a puzzling one.
  ASSERT_FALSE(version.empty()) << "no version in debian/changelog";
  EXPECT_EQ(RunProcess(kEval, {"--version"}, "").out, "duocalc-eval " + version + "\n");
}

}  // namespace
