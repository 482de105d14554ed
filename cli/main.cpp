// duocalc-eval: the calculator's core for scripts, over its arguments or over
// standard input and output.
#include <unistd.h>

#include <exception>
#include <span>
#include <string>
#include <system_error>
#include <variant>

#include "argument_mode.h"
#include "block_writer.h"
#include "calc/number_format.h"
#include "line_loop.h"
#include "options.h"
#include "user_locale/load_number_format.h"

namespace {

void Report(std::string_view text) {
  // Nothing is left to do when standard error fails too.
  [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, text.data(), text.size());
}

int Run(const cli::Options& options) {
  try {
    if (options.help || options.version) {
      cli::BlockWriter out(STDOUT_FILENO, "standard output");
      // The version is the build's project version, given by the build.
      out.Pending() =
          options.help ? std::string(cli::kUsage) : "duocalc-eval " DUOCALC_VERSION "\n";
      out.Flush();
      return 0;
    }
    if (!options.expressions.empty()) {
      return cli::AnswerArguments(options, STDOUT_FILENO, STDERR_FILENO);
    }
    cli::ReplyToEachLine(options, STDIN_FILENO, STDOUT_FILENO);
    return 0;
  } catch (const std::system_error& error) {
    // A reader that has gone, when SIGPIPE is ignored: end as quietly as the
    // signal would have.
    if (error.code() != std::errc::broken_pipe) {
      Report(std::string("duocalc-eval: ") + error.what() + "\n");
    }
  } catch (const std::exception& error) {
    Report(std::string("duocalc-eval: ") + error.what() + "\n");
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::span<const char* const> command_line(argv, static_cast<std::size_t>(argc));
  const std::variant<cli::Options, cli::UsageError> options = cli::ParseOptions(
      command_line.empty() ? command_line : command_line.subspan(1), user_locale::LoadNumberFormat);
  if (const auto* error = std::get_if<cli::UsageError>(&options)) {
    Report("duocalc-eval: " + error->message + "\n" + std::string(cli::kTryHelp));
    return 2;
  }
  return Run(std::get<cli::Options>(options));
}
