#include "cli/options.h"

#include <cctype>

#include "cli/answer.h"

namespace cli {
namespace {

// "-x", "--bogus" and "--3" look like options; "-5*2", "-1e3", "-.5" and "-"
// do not.
bool LooksLikeOption(std::string_view argument) {
  return argument.size() >= 2 && argument[0] == '-' &&
         (argument[1] == '-' || std::isalpha(static_cast<unsigned char>(argument[1])));
}

}  // namespace

std::optional<Options> ParseOptions(std::span<const char* const> arguments,
                                    calc::NumberFormat (*locale_format)()) {
  Options options;
  bool mode_given = false;
  std::optional<char> separator;
  auto it = arguments.begin();
  for (; it != arguments.end(); ++it) {
    const std::string_view argument = *it;
    if (argument == "--help") {
      options.help = true;
    } else if (argument == "--parse" || argument == "--format") {
      if (mode_given) return std::nullopt;
      mode_given = true;
      options.mode = argument == "--parse" ? Mode::kParse : Mode::kFormat;
    } else if (argument == "--separator") {
      if (separator || ++it == arguments.end()) return std::nullopt;
      const std::string_view text = *it;
      if (text.size() != 1) return std::nullopt;
      separator = text.front();
    } else {
      break;
    }
  }
  options.format = separator ? calc::NumberFormat(*separator) : locale_format();

  if (it != arguments.end()) {
    const std::string_view first = *it;
    if (first == "--") {
      ++it;
    } else if (LooksLikeOption(first) && !IsCalculation(first, options.format)) {
      return std::nullopt;
    }
  }
  options.expressions = std::span(it, arguments.end());
  return options;
}

}  // namespace cli
