/*
 * Matches a typed option against a table of long names, allowing unique abbreviations, and returns
 * either the option with its value or a message.
 */
#include "long_option.h"

#include <vector>

#include "quoted.h"

namespace cli {

std::string UnknownOption(std::string_view argument) {
  return "unknown option " + Quoted(argument);
}

std::variant<LongOptionFound, std::string> ReadLongOption(std::string_view argument,
                                                          std::span<const LongOption> options) {
  const std::string_view typed = argument.substr(0, argument.find('='));
  // The argument must start with "--"; these two characters are skipped unchecked.
  const std::string_view name = typed.substr(2);
  std::vector<const LongOption*> matches;
  for (const LongOption& option : options) {
    if (option.name == name) {
      // An exact name replaces earlier prefix matches, so it is not ambiguous with longer names.
      matches = {&option};
      break;
    }
    if (!name.empty() && option.name.starts_with(name)) matches.push_back(&option);
  }
  if (matches.empty()) return UnknownOption(argument);
  if (matches.size() > 1) {
    std::string problem = "option " + Quoted(typed) + " is ambiguous; possibilities:";
    for (const LongOption* option : matches) ((problem += " '--") += option->name) += '\'';
    return problem;
  }
  LongOptionFound found{matches.front(), std::nullopt};
  // "--name=" gives an empty value, which still counts as a value below.
  if (typed.size() < argument.size()) found.value = argument.substr(typed.size() + 1);
  if (found.value && !found.option->takes_value) {
    return "--" + std::string(found.option->name) + " takes no value";
  }
  return found;
}

}  // namespace cli
