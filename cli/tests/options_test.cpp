#include "options.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "answers/reply_text.h"
#include "quoted.h"

namespace cli {
namespace {

// A fixed comma keeps the results independent of the machine's locale. As it differs from ".", a
// row that asks for "." also shows that the option overrides the locale.
calc::NumberFormat CommaLocale() { return calc::NumberFormat(','); }

// The options; a usage error fails the test.
std::optional<Options> Parse(const std::vector<const char*>& arguments) {
  std::variant<Options, UsageError> parsed = ParseOptions(arguments, CommaLocale);
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    // ADD_FAILURE records the failure but does not leave the function, so an empty optional goes
    // back and the loops below assert on it before reading it.
    ADD_FAILURE() << error->message;
    return std::nullopt;
  }
  return std::get<Options>(parsed);
}

// The usage error's message, or "" for options.
std::string Problem(const std::vector<const char*>& arguments) {
  const std::variant<Options, UsageError> parsed = ParseOptions(arguments, CommaLocale);
  const auto* error = std::get_if<UsageError>(&parsed);
  // An empty result stands for accepted arguments; the separator sweep at the end relies on that.
  return error ? error->message : "";
}

// Copies into strings, so that the lists compare by content with a table's expected ones.
std::vector<std::string> Expressions(const Options& options) {
  return {options.expressions.begin(), options.expressions.end()};
}

TEST(OptionsTest, ReadsModesSeparatorAndHelp) {
  EXPECT_EQ(Parse({})->mode, answers::Mode::kEvaluate);
  EXPECT_EQ(Parse({})->format, calc::NumberFormat(','));  // the locale's
  EXPECT_TRUE(Parse({})->expressions.empty());
  EXPECT_EQ(Parse({"--parse"})->mode, answers::Mode::kParse);
  EXPECT_EQ(Parse({"--format"})->mode, answers::Mode::kFormat);
  EXPECT_TRUE(Parse({"--help"})->help);
  EXPECT_TRUE(Parse({"-h"})->help);
  EXPECT_TRUE(Parse({"--version"})->version);
  EXPECT_TRUE(Parse({"-V"})->version);
  EXPECT_FALSE(Parse({"-h"})->version);

  // Long options shortened and given their value either way, short ones
  // bundled.
  const struct {
    std::vector<const char*> arguments;
    answers::Mode mode;
    // The separator in effect, a comma where the row sets none. A value starts after the first
    // equals sign, so "--separator==" gives "=".
    char separator;
    bool help;
    // Help and version may repeat, as in "-VVh", whereas a second --parse is an error.
    bool version;
  } cases[] = {
      {{"--separator", ".", "--parse"}, answers::Mode::kParse, '.', false, false},
      {{"--separator=.", "--format"}, answers::Mode::kFormat, '.', false, false},
      {{"--sep=;", "--pa"}, answers::Mode::kParse, ';', false, false},
      {{"--s", "=", "--f"}, answers::Mode::kFormat, '=', false, false},
      {{"--separator=="}, answers::Mode::kEvaluate, '=', false, false},
      {{"--h", "--v"}, answers::Mode::kEvaluate, ',', true, true},
      {{"-hV"}, answers::Mode::kEvaluate, ',', true, true},
      {{"-VVh"}, answers::Mode::kEvaluate, ',', true, true},
  };
  for (const auto& c : cases) {
    const std::optional<Options> options = Parse(c.arguments);
    ASSERT_TRUE(options) << c.arguments.front();
    EXPECT_EQ(options->mode, c.mode) << c.arguments.front();
    EXPECT_EQ(options->format, calc::NumberFormat(c.separator)) << c.arguments.front();
    EXPECT_EQ(options->help, c.help) << c.arguments.front();
    EXPECT_EQ(options->version, c.version) << c.arguments.front();
    // A separator given as an argument of its own, such as ".", must not be left over as an
    // expression.
    EXPECT_TRUE(options->expressions.empty()) << c.arguments.front();
  }
}

TEST(OptionsTest, OptionsStandAnywhereUntilTheEndOfOptions) {
  const struct {
    std::vector<const char*> arguments;
    // What remains in the order given, without options, their values and the first "--". A second
    // "--" is kept as text, as in the row that leaves "--help" and "--".
    std::vector<std::string> expressions;
  } cases[] = {
      {{"1+2", "--parse", "3"}, {"1+2", "3"}},
      {{"--parse", "-5*2"}, {"-5*2"}},
      {{"-1e3", "-5+3"}, {"-1e3", "-5+3"}},  // -5+3 is no expression, but no option either
      {{"-"}, {"-"}},
      {{"--", "--help", "--"}, {"--help", "--"}},
      {{"1", "--", "-x", "--parse"}, {"1", "-x", "--parse"}},
      {{"--"}, {}},
      {{"--separator", "a", "-a5*2"}, {"-a5*2"}},  // -0.5 times 2
      {{"-a5*2", "--sep=a"}, {"-a5*2"}},           // the separator may come later
      {{"--separator", "a", "-a5"}, {"-a5"}},      // a number
      {{"--separator", "a", "-a5/0"}, {"-a5/0"}},  // a fault is an expression too
  };
  for (const auto& c : cases) {
    const std::optional<Options> options = Parse(c.arguments);
    ASSERT_TRUE(options) << c.arguments.front();
    // In the row where "--help" follows "--", it must count as text and not switch help on.
    EXPECT_FALSE(options->help);
    EXPECT_EQ(Expressions(*options), c.expressions) << c.arguments.front();
  }
}

TEST(OptionsTest, NamesWhatIsWrong) {
  const struct {
    std::vector<const char*> arguments;
    // Messages give an option's full name even when it was shortened, but quote an unknown one as
    // typed, a whole bundle such as "-hx" included.
    std::string problem;
  } cases[] = {
      {{"--separator"}, "--separator needs a value"},
      {{"1+2", "--sep"}, "--separator needs a value"},
      {{"--separator", ""}, "the separator must be one byte, not ''"},
      {{"--separator="}, "the separator must be one byte, not ''"},
      {{"--separator", ",,"}, "the separator must be one byte, not ',,'"},
      {{"--separator", "\xC2\xB7"}, "the separator must be one byte, not '\xC2\xB7'"},
      // A value is the next argument, whatever it is.
      {{"--separator", "--help"}, "the separator must be one byte, not '--help'"},
      {{"--separator", ",", "--separator", "."}, "--separator may be given only once"},
      {{"--parse", "--format"}, "only one of --parse and --format may be given, once"},
      {{"--parse", "--parse"}, "only one of --parse and --format may be given, once"},
      {{"--pa", "1", "--f"}, "only one of --parse and --format may be given, once"},
      {{"--help=yes"}, "--help takes no value"},
      {{"--vers="}, "--version takes no value"},
      {{"-x"}, "unknown option '-x'"},
      {{"-hx"}, "unknown option '-hx'"},
      {{"1+2", "-x"}, "unknown option '-x'"},
      {{"--3"}, "unknown option '--3'"},
      {{"--separators=,"}, "unknown option '--separators=,'"},
      {{"--bogus", "1+2"}, "unknown option '--bogus'"},
      {{"--bogus\n"}, "unknown option '--bogus'$'\\n'"},
      {{"-a5*2"}, "unknown option '-a5*2'"},  // an expression only where "a" is the separator
  };
  for (const auto& c : cases) {
    // Arguments accepted by mistake fail here too, as Problem then returns "" and every row
    // expects a message. The count helps to tell apart rows that begin with the same argument.
    EXPECT_EQ(Problem(c.arguments), c.problem)
        << c.arguments.size() << " arguments, first " << c.arguments[0];
  }
}

// An expression that looks like an option is answered once: what telling it
// from an option found in the mode given is kept for it, by its index.
TEST(OptionsTest, KeepsTheAnswersFoundForExpressionsThatLookLikeOptions) {
  const struct {
    std::vector<const char*> arguments;
    // Keys count expressions, not arguments: in "1", "--sep=a", "-a5/0", "-a5*4" the last two are
    // expressions 1 and 2, and -0.5 times 4 gives -2.
    std::map<std::size_t, std::string> replies;
  } cases[] = {
      {{"--sep=a", "-a5*2"}, {{0, "= -1\n"}}},
      {{"1", "--sep=a", "-a5/0", "-a5*4"},
       {{1, "error EZeroDivide: Floating point division by zero\n"}, {2, "= -2\n"}}},
      {{"-a5", "--sep=a", "--parse"}, {{0, "BFFE 8000000000000000\n"}}},
      {{"--sep=a", "-a5"}, {}},  // a number, found so without evaluating it
      {{"--sep=a", "-a5*2", "--parse"},
       {{0, "error EConvertError: '-a5*2' is not a valid floating point value\n"}}},
      {{"-5*2", "1/0"}, {}},  // no option's look
  };
  for (const auto& c : cases) {
    const std::optional<Options> options = Parse(c.arguments);
    // The second argument names the row, since several rows start with "--sep=a"; each row has at
    // least two.
    ASSERT_TRUE(options) << c.arguments[1];
    std::map<std::size_t, std::string> replies;
    for (const auto& [index, answer] : options->answers_found) {
      // Indexing creates the entry, so an answer kept for an unexpected expression shows up as an
      // extra key.
      answers::AppendReplyToAnswer(answer, replies[index]);
    }
    EXPECT_EQ(replies, c.replies) << c.arguments[1];
  }
}

// Every byte that can be part of a number or an expression, every blank and
// every control byte, and no other.
TEST(OptionsTest, RefusesSeparatorsThatBelongToNumbersOrCannotBeSeen) {
  // Starts at 1 because a NUL would end the C string and leave an empty value, which has a message
  // of its own.
  for (int byte = 1; byte < 256; ++byte) {
    const char separator[] = {static_cast<char>(byte), '\0'};
    // The range tests use the int, so bytes from 128 up are not mistaken for control bytes where
    // char is signed.
    const bool refused =
        byte <= ' ' || byte == 127 ||
        std::string_view("0123456789+-*/eE").find(separator[0]) != std::string_view::npos;
    const std::string problem = Problem({"--separator", separator});
    EXPECT_EQ(problem.empty(), !refused) << byte;
    if (refused) {
      // Quoted builds the expected text because a refused control byte appears escaped in the
      // message, a newline as $'\n'.
      EXPECT_EQ(problem, Quoted(separator) +
                             " cannot be the separator: digits, + - * /, e, E, blanks and control "
                             "bytes are refused");
    }
  }
}

}  // namespace
}  // namespace cli
