#include "options.h"

#include <cctype>
#include <optional>

#include "calc/errors.h"
#include "calc/evaluate_input.h"
#include "calc/parse_number.h"

namespace cli {
namespace {

using namespace std::string_view_literals;

// Bytes that can be part of a number or an expression: as the separator they
// would make the reading of a text ambiguous ("1/4" would print as "0525"
// with "5"). A blank is a space, the only blank that numbers may have around
// them. NUL cannot come in an argument, but is no separator either.
constexpr std::string_view kRefusedSeparators = "0123456789+-*/eE \0"sv;

// "-x", "--bogus" and "--3" look like options; "-5*2", "-1e3", "-.5" and "-"
// do not.
bool LooksLikeOption(std::string_view argument) {
  return argument.size() >= 2 && argument[0] == '-' &&
         (argument[1] == '-' || std::isalpha(static_cast<unsigned char>(argument[1])));
}

// Whether the text is a number, or an expression that gives a result or a
// fault, such as a division by zero: such a text is answered even where it
// looks like an option.
bool IsCalculation(std::string_view text, calc::NumberFormat format) {
  if (calc::TryParseNumber(text, format)) return true;
  try {
    return calc::EvaluateInput(text, format).has_value();
  } catch (const calc::Exception&) {
    return true;
  }
}

UsageError Quoted(std::string_view before, std::string_view argument, std::string_view after = {}) {
  std::string message(before);
  ((message += '\'') += argument) += '\'';
  message += after;
  return {std::move(message)};
}

std::variant<char, UsageError> ReadSeparator(std::string_view text) {
  if (text.size() != 1) return Quoted("the separator must be one byte, not ", text);
  if (kRefusedSeparators.find(text.front()) != std::string_view::npos) {
    return Quoted("", text,
                  " cannot be the separator: it can be part of a number or an expression");
  }
  return text.front();
}

}  // namespace

std::variant<Options, UsageError> ParseOptions(std::span<const char* const> arguments,
                                               calc::NumberFormat (*locale_format)()) {
  Options options;
  bool mode_given = false;
  std::optional<char> separator;
  auto it = arguments.begin();
  for (; it != arguments.end(); ++it) {
    const std::string_view argument = *it;
    if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--version" || argument == "-V") {
      options.version = true;
    } else if (argument == "--parse" || argument == "--format") {
      if (mode_given) return UsageError{"only one of --parse and --format may be given, once"};
      mode_given = true;
      options.mode = argument == "--parse" ? Mode::kParse : Mode::kFormat;
    } else if (argument == "--separator") {
      if (separator) return UsageError{"--separator may be given only once"};
      if (++it == arguments.end()) return UsageError{"--separator needs a value"};
      const std::variant<char, UsageError> value = ReadSeparator(*it);
      if (const auto* error = std::get_if<UsageError>(&value)) return *error;
      separator = std::get<char>(value);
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
      return Quoted("unknown option ", first);
    }
  }
  options.expressions = std::span(it, arguments.end());
  return options;
}

}  // namespace cli
