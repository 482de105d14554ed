#include "options.h"

#include <optional>
#include <utility>

#include "long_option.h"
#include "quoted.h"

namespace cli {
namespace {

constexpr LongOption kLongOptions[] = {
    {"separator", true}, {"parse", false}, {"format", false}, {"help", false}, {"version", false},
};

// Each the same as a long option; none takes a value.
constexpr std::pair<char, std::string_view> kShortOptions[] = {{'h', "help"}, {'V', "version"}};

// Bytes that can be part of a number or an expression, which as the separator
// would make the reading of a text ambiguous ("1/4" would print as "0525"
// with "5"), and bytes that a reader cannot see or that break the line:
// blanks and control bytes, 0 to 32 and 127.
bool IsRefusedSeparator(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code <= ' ' || code == 0x7F ||
         std::string_view("0123456789+-*/eE").find(byte) != std::string_view::npos;
}

std::variant<char, UsageError> ReadSeparator(std::string_view text) {
  if (text.size() != 1) return UsageError{"the separator must be one byte, not " + Quoted(text)};
  if (IsRefusedSeparator(text.front())) {
    return UsageError{Quoted(text) +
                      " cannot be the separator: digits, + - * /, e, E, blanks and control bytes "
                      "are refused"};
  }
  return text.front();
}

std::optional<std::string_view> ShortOptionName(char letter) {
  for (const auto& [short_name, name] : kShortOptions) {
    if (short_name == letter) return name;
  }
  return std::nullopt;
}

// "-h", "-V", "-hV": short options only.
bool IsShortOptionBundle(std::string_view argument) {
  if (argument.size() < 2 || argument.front() != '-') return false;
  for (const char letter : argument.substr(1)) {
    if (!ShortOptionName(letter)) return false;
  }
  return true;
}

// "-x" and "-e3*2" look like options; "-5*2", "-1e3", "-.5" and "-" do not.
// Locale-free, unlike isalpha.
bool LooksLikeShortOption(std::string_view argument) {
  if (argument.size() < 2 || argument.front() != '-') return false;
  const char letter = argument[1];
  return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
}

// Whether the text at index is a number, or an input line that gives a
// result or a fault, such as a division by zero: such a text is answered even
// where it looks like an option. Where asking gives its answer in the mode
// given, that answer is kept for it, so that it is not answered again.
bool IsCalculation(std::size_t index, Options& options) {
  const auto kind_in = [&options, index](answers::Mode mode) {
    answers::Answer answer = answers::AnswerTo(mode, options.expressions[index], options.format);
    const answers::Answer::Kind kind = answer.kind;
    if (mode == options.mode) options.answers_found.emplace(index, std::move(answer));
    return kind;
  };
  return kind_in(answers::Mode::kParse) == answers::Answer::Kind::kResult ||
         kind_in(answers::Mode::kEvaluate) != answers::Answer::Kind::kNoExpression;
}

// The command line as read so far.
struct Reading {
  Options options;
  bool mode_given = false;
  std::optional<char> separator;
  // The indices of texts that look like options but are none: expressions
  // where the separator in force, which a later option may give, makes them
  // one.
  std::vector<std::size_t> options_unless_calculations;

  std::optional<UsageError> Apply(std::string_view name, std::optional<std::string_view> value) {
    if (name == "help") {
      options.help = true;
    } else if (name == "version") {
      options.version = true;
    } else if (name == "parse" || name == "format") {
      if (mode_given) return UsageError{"only one of --parse and --format may be given, once"};
      mode_given = true;
      options.mode = name == "parse" ? answers::Mode::kParse : answers::Mode::kFormat;
    } else {
      if (separator) return UsageError{"--separator may be given only once"};
      const std::variant<char, UsageError> read = ReadSeparator(*value);
      if (const auto* error = std::get_if<UsageError>(&read)) return *error;
      separator = std::get<char>(read);
    }
    return std::nullopt;
  }
};

}  // namespace

std::variant<Options, UsageError> ParseOptions(std::span<const char* const> arguments,
                                               calc::NumberFormat (*locale_format)()) {
  Reading reading;
  std::vector<std::string_view>& expressions = reading.options.expressions;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    std::optional<UsageError> problem;
    if (argument == "--") {
      expressions.insert(expressions.end(), arguments.begin() + i + 1, arguments.end());
      break;
    } else if (argument.starts_with("--")) {
      std::variant<LongOptionFound, std::string> read = ReadLongOption(argument, kLongOptions);
      if (auto* message = std::get_if<std::string>(&read)) return UsageError{std::move(*message)};
      LongOptionFound found = std::get<LongOptionFound>(read);
      if (found.option->takes_value && !found.value) {
        if (i + 1 == arguments.size()) {
          return UsageError{"--" + std::string(found.option->name) + " needs a value"};
        }
        found.value = arguments[++i];
      }
      problem = reading.Apply(found.option->name, found.value);
    } else if (IsShortOptionBundle(argument)) {
      for (const char letter : argument.substr(1)) {
        problem = reading.Apply(*ShortOptionName(letter), std::nullopt);
        if (problem) break;
      }
    } else {
      if (LooksLikeShortOption(argument)) {
        reading.options_unless_calculations.push_back(expressions.size());
      }
      expressions.push_back(argument);
    }
    if (problem) return *std::move(problem);
  }

  Options& options = reading.options;
  options.format = reading.separator ? calc::NumberFormat(*reading.separator) : locale_format();
  for (const std::size_t index : reading.options_unless_calculations) {
    if (!IsCalculation(index, options)) {
      return UsageError{UnknownOption(options.expressions[index])};
    }
  }
  return std::move(options);
}

}  // namespace cli
