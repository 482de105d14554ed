// How an answer is printed in each of the two uses of duocalc-eval.
#pragma once

#include <string>
#include <string_view>

#include "cli/answer.h"
#include "cli/options.h"

namespace cli {

// The reply to a line of standard input, with its "\n": "= TEXT",
// "unchanged" or "error KIND: MESSAGE" when evaluating, the bits or
// "error EConvertError: MESSAGE" when parsing, the text or "error: REASON"
// when formatting.
void AppendReplyLine(Mode mode, const Answer& answer, std::string& out);

// The report of an argument that gave no result, with its "\n":
// "duocalc-eval: TEXT: MESSAGE", where a text that is not an expression has
// the message "not an expression".
void AppendArgumentError(std::string_view argument, const Answer& answer, std::string& out);

}  // namespace cli
