// How an answer is printed in each of the two uses of duocalc-eval.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "answer.h"
#include "calc/number_format.h"
#include "calc/number_text.h"
#include "options.h"

namespace cli {

// The reply to an answer, with its "\n": "= TEXT", "unchanged" or
// "error KIND: MESSAGE" when evaluating, the bits or
// "error EConvertError: MESSAGE" when parsing, the text or "error: REASON"
// when formatting.
void AppendReplyLine(Mode mode, const Answer& answer, std::string& out);

// "= TEXT\n" for the text of a result.
inline void AppendResultLine(const calc::NumberText& result, std::string& out) {
  ((out += "= ") += result.View()) += '\n';
}

// The reply to a line of standard input, with its "\n". Inline, since it runs
// for every line of a batch: a result goes from the core straight into the
// reply.
inline void AppendReplyLine(Mode mode, std::string_view line, calc::NumberFormat format,
                            std::string& out) {
  if (mode == Mode::kEvaluate) {
    Evaluate(
        line, format, [&out](const calc::NumberText& result) { AppendResultLine(result, out); },
        [&out](const Answer& other) { AppendReplyLine(Mode::kEvaluate, other, out); });
  } else {
    AppendReplyLine(mode, AnswerTo(mode, line, format), out);
  }
}

// The report of an argument that gave no result, with its "\n":
// "duocalc-eval: TEXT: MESSAGE", where a text that is not an expression has
// the message "not an expression". When such a text holds the other common
// separator ("." where the separator is ",", or the reverse), the message
// says which separator is in force, since the user most likely wrote the
// number in another locale's form.
void AppendArgumentError(std::string_view argument, const Answer& answer, calc::NumberFormat format,
                         std::string& out);

}  // namespace cli
