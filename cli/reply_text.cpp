/*
 * Turns an answer into one finished line appended to the caller's string, leaving the writing to
 * the caller.
 */
#include "cli/reply_text.h"

namespace cli {

void AppendReplyLine(Mode mode, const Answer& answer, std::string& out) {
  switch (answer.kind) {
    case Answer::Kind::kResult:
      // AppendResultLine adds its own line break, so breaking out here would leave an empty line
      // after the result.
      if (mode == Mode::kEvaluate) {
        AppendResultLine(std::get<calc::NumberText>(answer.text), out);
        return;
      }
      out += answer.Text();
      break;
    case Answer::Kind::kNoExpression:
      out += "unchanged";
      break;
    case Answer::Kind::kError:
      out += "error";
      // Without a class the line reads "error: REASON", with one "error EOverflow: MESSAGE".
      if (answer.error_class != nullptr) (out += ' ') += answer.error_class;
      (out += ": ") += answer.Text();
      break;
  }
  out += '\n';
}

void AppendArgumentError(std::string_view argument, const Answer& answer, std::string& out) {
  ((out += "duocalc-eval: ") += argument) += ": ";
  out += answer.kind == Answer::Kind::kNoExpression ? "not an expression" : answer.Text();
  out += '\n';
}

}  // namespace cli
