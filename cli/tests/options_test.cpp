#include "cli/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace cli {
namespace {

std::optional<Options> Parse(std::vector<const char*> arguments) { return ParseOptions(arguments); }

TEST(OptionsTest, ReadsModesSeparatorAndHelp) {
  EXPECT_EQ(Parse({})->mode, Mode::kEvaluate);
  EXPECT_EQ(Parse({})->separator, std::nullopt);
  EXPECT_EQ(Parse({"--parse"})->mode, Mode::kParse);
  EXPECT_EQ(Parse({"--format"})->mode, Mode::kFormat);
  EXPECT_TRUE(Parse({"--help"})->help);

  const std::optional<Options> options = Parse({"--separator", ",", "--parse"});
  ASSERT_TRUE(options);
  EXPECT_EQ(options->mode, Mode::kParse);
  EXPECT_EQ(options->separator, ',');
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
      {"1+2"},
      {"--separator=,"},
  };
  for (const auto& arguments : bad) {
    EXPECT_FALSE(Parse(arguments)) << arguments.size() << " arguments, first " << arguments[0];
  }
}

}  // namespace
}  // namespace cli
