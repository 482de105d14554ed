// What duocalc-eval answers for one text, a line or an argument, before it
// is printed in the form that each of the two uses has.
#pragma once

#include <string>
#include <string_view>

#include "calc/number_format.h"
#include "cli/options.h"

namespace cli {

struct Answer {
  enum class Kind {
    kResult,        // text: the result
    kNoExpression,  // the input line stays unchanged; text is empty
    kError,         // text: the message
  };
  Kind kind;
  std::string text;
  // The error's class name ("EZeroDivide"); null for a line that is not in
  // the bits form.
  const char* error_class = nullptr;
};

Answer AnswerTo(Mode mode, std::string_view text, calc::NumberFormat format);

// Whether the text is a number or an expression that gives a result or a
// fault.
bool IsCalculation(std::string_view text, calc::NumberFormat format);

}  // namespace cli
