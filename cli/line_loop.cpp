/*
 * Reads lines, appends their replies to the block writer, and flushes it before the reader waits.
 */
#include "line_loop.h"

#include <system_error>

#include "answer.h"
#include "block_writer.h"
#include "line_reader.h"
#include "reply_text.h"

namespace cli {

void ReplyToEachLine(const Options& options, int in_fd, int out_fd) {
  BlockWriter out(out_fd, "standard output");
  LineReader in(in_fd, "standard input", [&out] { out.Flush(); });
  try {
    while (const std::optional<std::string_view> line = in.NextLine()) {
      AppendReplyToAnswer(AnswerTo(options.mode, *line, options.format), out.Pending());
      out.WriteIfFull();
    }
  } catch (const std::system_error&) {
    // After a failed write the pending text is already empty, so this does nothing more.
    out.Flush();
    throw;
  }
  out.Flush();
}

}  // namespace cli
