// The reply line of duocalc-eval's standard-input modes, which the page's
// module also gives, so that the two can be compared byte for byte.
#pragma once

#include <string>

#include "answers/answer.h"

namespace answers {

// The reply to an answer, with its "\n": "= TEXT", "unchanged" or
// "error KIND: MESSAGE" when evaluating, the bits or
// "error EConvertError: MESSAGE" when parsing, the text or "error: REASON"
// when formatting.
void AppendReplyToAnswer(const Answer& answer, std::string& out);

}  // namespace answers
