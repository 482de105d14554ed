// duocalc-eval with arguments: each one answered in order.
#pragma once

#include "options.h"

namespace cli {

// Prints the result of every expression on out_fd and reports every other
// outcome on err_fd. Returns the exit status: 0 when every expression gave a
// result, 1 when any did not. A failed write raises std::system_error.
int AnswerArguments(const Options& options, int out_fd, int err_fd);

}  // namespace cli
