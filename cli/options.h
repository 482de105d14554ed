// The command line of duocalc-eval.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "answers/answer.h"
#include "calc/number_format.h"

namespace cli {

struct Options {
  answers::Mode mode = answers::Mode::kEvaluate;
  calc::NumberFormat format;
  bool help = false;
  bool version = false;
  // The texts to answer, in order; none: the lines of standard input.
  std::vector<std::string_view> expressions;
  // The answers in the mode given that were found while telling an
  // expression from an option, by the expression's index: no text is
  // answered twice.
  std::map<std::size_t, answers::Answer> answers_found;
};

inline constexpr std::string_view kUsage =
    "Usage: duocalc-eval [--separator=C] [--parse | --format] [--] EXPR...\n"
    "  or:  duocalc-eval [--separator=C] [--parse | --format] < LINES\n"
    "  or:  duocalc-eval --help | --version\n"
    "\n"
    "Given EXPR arguments, answers each one and prints each result alone on a line,\n"
    "in order; a text without a result is reported on standard error as\n"
    "\"duocalc-eval: 'TEXT': MESSAGE\", the text quoted as a shell reads it, with\n"
    "control bytes as escapes ($'\\n') and a text of over 64 bytes cut. Exit status:\n"
    "0 when every argument gave a result, 1 when any did not or a write failed, 2\n"
    "for a usage error.\n"
    "\n"
    "Options may come before, between and after the expressions; \"--\" ends them.\n"
    "A long option may be shortened to any unique beginning (--sep), and short ones\n"
    "bundled (-hV). An argument beginning with \"-\" that is a number or an\n"
    "expression (-5*2, -1e3) is not an option.\n"
    "\n"
    "Without EXPR, reads standard input and prints one line for each line:\n"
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
    "  --separator=C   uses the one-byte decimal separator C instead of the locale's;\n"
    "                  digits, + - * /, e, E, blanks and control bytes are refused\n"
    "  -h, --help      prints this text\n"
    "  -V, --version   prints the version\n";

// The line that follows a usage error's message.
inline constexpr std::string_view kTryHelp = "Try 'duocalc-eval --help' for more information.\n";

// What is wrong with a command line, as one line without "duocalc-eval: " and
// without its line break.
struct UsageError {
  std::string message;
};

// The options, or what is wrong with the arguments, read as GNU's getopt_long
// reads them: options anywhere until "--", long ones shortened to any unique
// beginning and given their value after "=" or as the next argument, short
// ones bundled. locale_format gives the separator when no --separator is
// given. The expressions point into the arguments.
std::variant<Options, UsageError> ParseOptions(std::span<const char* const> arguments,
                                               calc::NumberFormat (*locale_format)());

}  // namespace cli
