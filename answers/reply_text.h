// How an answer is printed in each of the two uses of duocalc-eval.
#pragma once

#include <string>
#include <string_view>

#include "answer.h"
#include "calc/number_format.h"

namespace cli {

// The reply to an answer, with its "\n": "= TEXT", "unchanged" or
// "error KIND: MESSAGE" when evaluating, the bits or
// "error EConvertError: MESSAGE" when parsing, the text or "error: REASON"
// when formatting.
void AppendReplyToAnswer(const Answer& answer, std::string& out);

// The report of an argument that gave no result, with its "\n":
// "duocalc-eval: 'TEXT': MESSAGE", the text quoted (see Quoted), where a text
// that is not an expression has the message "not an expression", and a text
// that is not a number "duocalc-eval: 'TEXT' is not a valid floating point
// value". When a text that is not an expression holds the other common
// separator ("." where the separator is ",", or the reverse), the message
// says which separator is in force, since the user most likely wrote the
// number in another locale's form.
void AppendArgumentError(std::string_view argument, const Answer& answer, calc::NumberFormat format,
                         std::string& out);

}  // namespace cli
