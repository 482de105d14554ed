/*
 * Pairs a reader with a block writer: replies gather until a block is full, the reader is about to
 * wait, or the input ends.
 */
#include "line_loop.h"

#include <system_error>

#include "answers/answer.h"
#include "answers/reply_text.h"
#include "block_writer.h"
#include "line_reader.h"

namespace cli {

void ReplyToEachLine(const Options& options, int in_fd, int out_fd) {
  BlockWriter out(out_fd, "standard output");
  LineReader in(in_fd, "standard input", [&out] { out.Flush(); });
  try {
    while (const std::optional<std::string_view> line = in.NextLine()) {
      // The line is valid only until the next NextLine, so its reply is built first.
      answers::AppendReplyToAnswer(answers::AnswerTo(options.mode, *line, options.format),
                                   out.Pending());
      out.WriteIfFull();
    }
  } catch (const std::system_error&) {
    out.Flush();
    throw;
  }
  out.Flush();
}

}  // namespace cli
