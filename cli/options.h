// The command line of duocalc-eval.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "calc/number_format.h"

namespace cli {

enum class Mode {
  kEvaluate,  // each text is an input line: its result
  kParse,     // each text is one operand: its bits
  kFormat,    // each text is the bits of a number: its text
};

struct Options {
  Mode mode = Mode::kEvaluate;
  calc::NumberFormat format;
  bool help = false;
  bool version = false;
  // The texts to answer; none: the lines of standard input.
  std::span<const char* const> expressions;
};

inline constexpr std::string_view kUsage =
    "usage: duocalc-eval [--separator C] [--parse | --format] [--] EXPR...\n"
    "       duocalc-eval [--separator C] [--parse | --format] < LINES\n"
    "       duocalc-eval -h | --help | -V | --version\n"
    "\n"
    "With arguments, answers each one and prints each result alone on a line, in\n"
    "order; a text without a result is reported on standard error as\n"
    "\"duocalc-eval: TEXT: MESSAGE\". Exit status: 0 when every argument gave a\n"
    "result, 1 when any did not or a write failed, 2 for a usage error. An\n"
    "argument beginning with \"-\" that is a number or an expression (-5*2) is not\n"
    "an option; \"--\" ends the options.\n"
    "\n"
    "Without arguments, reads standard input and prints one line for each line:\n"
    "  (no mode)       evaluates the line as the calculator's input line and prints\n"
    "                  \"= TEXT\", \"unchanged\" or \"error KIND: MESSAGE\"\n"
    "  --parse         reads the line as one operand and prints its bits as\n"
    "                  \"SSSS MMMMMMMMMMMMMMMM\" (sign and exponent, significand; hex)\n"
    "  --format        reads \"SSSS MMMMMMMMMMMMMMMM\" and prints the calculator's text\n"
    "Replies are written in blocks, and everything answered is written before\n"
    "waiting for more input, so a program that sends a line gets its reply at once.\n"
    "Exit status: 0 whatever the lines' replies, 1 when a read or a write failed,\n"
    "2 for a usage error.\n"
    "\n"
    "  --separator C   uses the one-byte decimal separator C instead of the locale's;\n"
    "                  C may be no digit, blank, sign, operator, \"e\" or \"E\"\n"
    "  -h, --help      prints this text\n"
    "  -V, --version   prints the version\n";

// The line that follows a usage error's message.
inline constexpr std::string_view kTryHelp = "Try 'duocalc-eval --help'.\n";

// What is wrong with a command line, as one line without "duocalc-eval: " and
// without its line break.
struct UsageError {
  std::string message;
};

// The options, or what is wrong with the arguments. Options come first; the
// first other argument begins the expressions. locale_format gives the
// separator when no --separator is given.
std::variant<Options, UsageError> ParseOptions(std::span<const char* const> arguments,
                                               calc::NumberFormat (*locale_format)());

}  // namespace cli
