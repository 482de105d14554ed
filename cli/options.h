// The command line of duocalc-eval.
#pragma once

#include <optional>
#include <span>
#include <string_view>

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
  // The texts to answer; none: the lines of standard input.
  std::span<const char* const> expressions;
};

inline constexpr std::string_view kUsage =
    "usage: duocalc-eval [--separator C] [--parse | --format] [--] EXPR...\n"
    "       duocalc-eval [--separator C] [--parse | --format] < LINES\n"
    "\n"
    "With arguments, answers each one and prints each result alone on a line, in\n"
    "order; a text without a result is reported on standard error as\n"
    "\"duocalc-eval: TEXT: MESSAGE\". Exit status: 0 when every argument gave a\n"
    "result, 1 when any did not, 2 for a usage error. An argument beginning with\n"
    "\"-\" that is a number or an expression (-5*2) is not an option; \"--\" ends the\n"
    "options.\n"
    "\n"
    "Without arguments, reads standard input and prints one line for each line:\n"
    "  (no mode)       evaluates the line as the calculator's input line and prints\n"
    "                  \"= TEXT\", \"unchanged\" or \"error KIND: MESSAGE\"\n"
    "  --parse         reads the line as one operand and prints its bits as\n"
    "                  \"SSSS MMMMMMMMMMMMMMMM\" (sign and exponent, significand; hex)\n"
    "  --format        reads \"SSSS MMMMMMMMMMMMMMMM\" and prints the calculator's text\n"
    "Replies are written in blocks, and everything answered is written before\n"
    "waiting for more input, so a program that sends a line gets its reply at once.\n"
    "\n"
    "  --separator C   uses the one-byte decimal separator C instead of the locale's\n"
    "  --help          prints this text\n";

// The options, or nothing when the arguments are not of that form. Options
// come first; the first other argument begins the expressions. locale_format
// gives the separator when no --separator is given.
std::optional<Options> ParseOptions(std::span<const char* const> arguments,
                                    calc::NumberFormat (*locale_format)());

}  // namespace cli
