// The command line of duocalc-eval.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace cli {

enum class Mode {
  kEvaluate,  // each line is an input line: "= TEXT", "unchanged" or an error
  kParse,     // each line is one operand: its bits
  kFormat,    // each line is the bits of a number: its text
};

struct Options {
  Mode mode = Mode::kEvaluate;
  std::optional<char> separator;  // none: the locale's
  bool help = false;
};

inline constexpr std::string_view kUsage =
    "usage: duocalc-eval [--parse | --format] [--separator C]\n"
    "\n"
    "Reads standard input line by line and prints one line for each.\n"
    "  (no mode)       evaluates the line as the calculator's input line and prints\n"
    "                  \"= TEXT\", \"unchanged\" or \"error KIND: MESSAGE\"\n"
    "  --parse         reads the line as one operand and prints its bits as\n"
    "                  \"SSSS MMMMMMMMMMMMMMMM\" (sign and exponent, significand; hex)\n"
    "  --format        reads \"SSSS MMMMMMMMMMMMMMMM\" and prints the calculator's text\n"
    "  --separator C   uses the one-byte decimal separator C instead of the locale's\n"
    "  --help          prints this text\n";

// The options, or nothing when the arguments are not of that form.
std::optional<Options> ParseOptions(std::span<const char* const> arguments);

}  // namespace cli
