/*
 * Answers the expressions in order, holding results back in blocks but sending each failure report
 * at once, so the two streams keep their sequence.
 */
#include "argument_mode.h"

#include <string_view>

#include "answers/answer.h"
#include "argument_error.h"
#include "block_writer.h"

namespace cli {

int AnswerArguments(const Options& options, int out_fd, int err_fd) {
  BlockWriter out(out_fd, "standard output");
  BlockWriter err(err_fd, "standard error");
  int status = 0;
  for (std::size_t i = 0; i < options.expressions.size(); ++i) {
    const std::string_view expression = options.expressions[i];
    // Option parsing keeps the answers it had to find under the same index, so those are reused.
    const auto found = options.answers_found.find(i);
    const answers::Answer answer =
        found != options.answers_found.end()
            ? found->second
            : answers::AnswerTo(options.mode, expression, options.format);
    if (answer.kind == answers::Answer::Kind::kResult) {
      (out.Pending() += answer.Text()) += '\n';
      out.WriteIfFull();
    } else {
      // Results before the report, so that a terminal shows them in order.
      out.Flush();
      AppendArgumentError(expression, answer, options.format, err.Pending());
      err.Flush();
      status = 1;
    }
  }
  // BlockWriter has no destructor that writes, so the last partial block goes out here.
  out.Flush();
  return status;
}

}  // namespace cli
