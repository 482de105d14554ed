// How the cli tests name a command line in a failure message.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// Each argument quoted, cut at 40 characters.
inline std::string Describe(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& argument : arguments) text += " '" + argument.substr(0, 40) + "'";
  return text;
}

}  // namespace testing_support
