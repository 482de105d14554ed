#include "cli/options.h"

namespace cli {

std::optional<Options> ParseOptions(std::span<const char* const> arguments) {
  Options options;
  bool mode_given = false;
  for (auto it = arguments.begin(); it != arguments.end(); ++it) {
    const std::string_view argument = *it;
    if (argument == "--help") {
      options.help = true;
    } else if (argument == "--parse" || argument == "--format") {
      if (mode_given) return std::nullopt;
      mode_given = true;
      options.mode = argument == "--parse" ? Mode::kParse : Mode::kFormat;
    } else if (argument == "--separator") {
      if (options.separator || ++it == arguments.end()) return std::nullopt;
      const std::string_view separator = *it;
      if (separator.size() != 1) return std::nullopt;
      options.separator = separator.front();
    } else {
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace cli
