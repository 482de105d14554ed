// duocalc-eval without arguments: a reply for every line of standard input.
#pragma once

#include "options.h"

namespace cli {

// Replies to every line of the input, in blocks, handing out all replies so
// far whenever it is about to wait for more input. A failed read or write
// raises std::system_error naming the stream; the replies to the lines before
// a failed read are written first.
void ReplyToEachLine(const Options& options, int in_fd, int out_fd);

}  // namespace cli
