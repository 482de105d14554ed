// duocalc-eval: the calculator's core over standard input and output.
#include <iostream>
#include <optional>
#include <span>
#include <string>

#include "calc/number_format.h"
#include "cli/line_reply.h"
#include "cli/options.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::span<const char* const> command_line(argv, static_cast<std::size_t>(argc));
  const std::optional<cli::Options> options =
      cli::ParseOptions(command_line.empty() ? command_line : command_line.subspan(1));
  if (!options) {
    std::cerr << cli::kUsage;
    return 2;
  }
  if (options->help) {
    std::cout << cli::kUsage;
    return 0;
  }
  const calc::NumberFormat format =
      options->separator ? calc::NumberFormat(*options->separator) : calc::LoadNumberFormat();

  // One reply per line, flushed at once so that a driving program can wait
  // for it; a last line without a line break counts too.
  std::string line;
  while (std::getline(std::cin, line)) {
    std::cout << cli::ReplyTo(options->mode, line, format) << '\n' << std::flush;
  }
  return 0;
}
