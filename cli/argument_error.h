// How duocalc-eval reports an argument that gave no result.
#pragma once

#include <string>
#include <string_view>

#include "answers/answer.h"
#include "calc/number_format.h"

namespace cli {

// The report, with its "\n": "duocalc-eval: 'TEXT': MESSAGE", the text quoted
// (see Quoted), where a text that is not an expression has the message "not
// an expression", and a text that is not a number "duocalc-eval: 'TEXT' is
// not a valid floating point value". When a text that is not an expression
// holds the other common separator ("." where the separator is ",", or the
// reverse), the message says which separator is in force, since the user most
// likely wrote the number in another locale's form.
void AppendArgumentError(std::string_view argument, const answers::Answer& answer,
                         calc::NumberFormat format, std::string& out);

}  // namespace cli
