/*
 * Answers two exact options from constant texts. The arguments are searched in order, the matching
 * text goes to standard output, and the outcome of that write becomes the exit status.
 */
#include "help_and_version.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view kUsage =
    "Usage: duocalc [--help | --version]\n"
    "\n"
    "Opens the calculator's window. Type NUMBER OPERATOR NUMBER into the input\n"
    "line, such as 12.5*4, and the output line shows the result; a division by\n"
    "zero, an invalid operation or an overflow is reported in a message box. The\n"
    "decimal separator is the locale's (LC_ALL, LC_NUMERIC, LANG).\n"
    "\n"
    "Other arguments are ignored, but for Qt's standard options (-platform NAME).\n"
    "The calculation without a window, for the shell: duocalc-eval(1).\n"
    "\n"
    "  --help      prints this text\n"
    "  --version   prints the version\n";

// The version is the build's project version, given by the build.
constexpr std::string_view kVersion = "duocalc " DUOCALC_VERSION "\n";

// The flush is part of the test because stdout is buffered: a full disk may show only when the
// buffer is written out, and the status would then wrongly be 0.
int Print(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0) {
    return 0;
  }
  std::fprintf(stderr, "duocalc: standard output: %s\n", std::strerror(errno));
  return 1;
}

}  // namespace

// The first matching argument decides, so "--version --help" prints the version alone. The match
// is exact: "--help=x" is passed over.
std::optional<int> AnswerHelpOrVersion(std::span<const char* const> arguments) {
  for (const std::string_view argument : arguments) {
    if (argument == "--help") return Print(kUsage);
    if (argument == "--version") return Print(kVersion);
  }
  return std::nullopt;
}
