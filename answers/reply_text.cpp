/*
 * Appends one answer to the caller's buffer as a reply line; what the buffer already holds stays
 * in front of it.
 */
#include "answers/reply_text.h"

namespace answers {

void AppendReplyToAnswer(const Answer& answer, std::string& out) {
  switch (answer.kind) {
    case Answer::Kind::kResult:
      (out += answer.result_prefix) += answer.Text();
      break;
    case Answer::Kind::kNoExpression:
      // The answer's own text is empty for this kind.
      out += "unchanged";
      break;
    case Answer::Kind::kError:
      out += "error";
      if (answer.error_class != nullptr) (out += ' ') += answer.error_class;
      (out += ": ") += answer.Text();
      break;
  }
  out += '\n';
}

}  // namespace answers
