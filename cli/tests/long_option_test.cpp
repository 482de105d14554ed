/*
 * Checks ReadLongOption against a small table of overlapping names, with Read turning its result,
 * an option or a problem, into one text that a table of cases can compare.
 */
#include "long_option.h"

#include <gtest/gtest.h>

#include <string>

namespace cli {
namespace {

// Names that begin alike, unlike duocalc-eval's own.
constexpr LongOption kOptions[] = {{"print", false}, {"parse", true}, {"parser", false}};

// "NAME" or "NAME=VALUE" for an option found, else the problem.
std::string Read(std::string_view argument) {
  const auto read = ReadLongOption(argument, kOptions);
  if (const auto* problem = std::get_if<std::string>(&read)) return *problem;
  const LongOptionFound& found = std::get<LongOptionFound>(read);
  std::string text(found.option->name);
  // An empty value still counts as a value: "--parse=" reads "parse=", while "--parse" reads
  // "parse".
  if (found.value) (text += '=') += *found.value;
  return text;
}

// "--pr" fits only "print", while "--p" fits all three names and is refused. The first equals sign
// ends the name, so "--parse=a=b" has the value "a=b". "--parse" without its value is no problem
// at this level, and an empty name is unknown, not ambiguous.
TEST(LongOptionTest, TakesUniqueBeginningsAndValuesAfterAnEqualsSign) {
  const struct {
    std::string argument;
    std::string read;
  } cases[] = {
      {"--print", "print"},
      {"--pr", "print"},
      {"--parse", "parse"},  // whole, though "parser" begins so too
      {"--parse=", "parse="},
      {"--parse=a=b", "parse=a=b"},
      {"--parser", "parser"},
      {"--p", "option '--p' is ambiguous; possibilities: '--print' '--parse' '--parser'"},
      {"--pars=x", "option '--pars' is ambiguous; possibilities: '--parse' '--parser'"},
      {"--pr=1", "--print takes no value"},
      {"--parsers", "unknown option '--parsers'"},
      {"--=print", "unknown option '--=print'"},
      {"--x=\x1B", "unknown option '--x='$'\\e'"},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.argument), c.read) << c.argument;
}

}  // namespace
}  // namespace cli
