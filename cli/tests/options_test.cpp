#include "cli/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cli {
namespace {

calc::NumberFormat CommaLocale() { return calc::NumberFormat(','); }

std::optional<Options> Parse(const std::vector<const char*>& arguments) {
  return ParseOptions(arguments, CommaLocale);
}

std::vector<std::string> Expressions(const Options& options) {
  return {options.expressions.begin(), options.expressions.end()};
}

TEST(OptionsTest, ReadsModesSeparatorAndHelp) {
  EXPECT_EQ(Parse({})->mode, Mode::kEvaluate);
  EXPECT_EQ(Parse({})->format, calc::NumberFormat(','));  // the locale's
  EXPECT_TRUE(Parse({})->expressions.empty());
  EXPECT_EQ(Parse({"--parse"})->mode, Mode::kParse);
  EXPECT_EQ(Parse({"--format"})->mode, Mode::kFormat);
  EXPECT_TRUE(Parse({"--help"})->help);

  const std::optional<Options> options = Parse({"--separator", ".", "--parse"});
  ASSERT_TRUE(options);
  EXPECT_EQ(options->mode, Mode::kParse);
  EXPECT_EQ(options->format, calc::NumberFormat('.'));
}

TEST(OptionsTest, TheFirstOtherArgumentBeginsTheExpressions) {
  const struct {
    std::vector<const char*> arguments;
    std::vector<std::string> expressions;
  } cases[] = {
      {{"1+2", "--parse", "3"}, {"1+2", "--parse", "3"}},
      {{"--parse", "-5*2"}, {"-5*2"}},
      {{"-1e3", "-x"}, {"-1e3", "-x"}},
      {{"-5+3"}, {"-5+3"}},  // no expression, but no option either
      {{"-"}, {"-"}},
      {{"--", "--help", "--"}, {"--help", "--"}},
      {{"--"}, {}},
      {{"--separator", "a", "-a5*2"}, {"-a5*2"}},  // -0.5 times 2
  };
  for (const auto& c : cases) {
    const std::optional<Options> options = Parse(c.arguments);
    ASSERT_TRUE(options) << c.arguments.front();
    EXPECT_FALSE(options->help);
    EXPECT_EQ(Expressions(*options), c.expressions) << c.arguments.front();
  }
}

TEST(OptionsTest, RejectsWhatIsNotOfTheForm) {
  const std::vector<std::vector<const char*>> bad = {
      {"--separator"},
      {"--separator", ""},
      {"--separator", ",,"},
      {"--separator", "\xC2\xB7"},
      {"--separator", ",", "--separator", "."},
      {"--parse", "--format"},
      {"--parse", "--parse"},
      {"-x"},
      {"--3"},
      {"--separator=,"},
      {"--bogus", "1+2"},
      {"-a5*2"},  // an expression only where "a" is the separator
  };
  for (const auto& arguments : bad) {
    EXPECT_FALSE(Parse(arguments)) << arguments.size() << " arguments, first " << arguments[0];
  }
}

}  // namespace
}  // namespace cli
