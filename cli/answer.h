// What duocalc-eval answers for one text, a line or an argument, before it
// is printed in the form that each of the two uses has.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "calc/number_format.h"
#include "calc/number_text.h"
#include "options.h"

namespace cli {

struct Answer {
  enum class Kind {
    kResult,        // text: the result
    kNoExpression,  // the input line stays unchanged; text is empty
    kError,         // text: the message
  };
  Kind kind;
  // A number's text stays in place, so that answering a line allocates
  // nothing; other texts are strings.
  std::variant<std::string, calc::NumberText> text;
  // The error's class name ("EZeroDivide"); null for a line that is not in
  // the bits form.
  const char* error_class = nullptr;

  std::string_view Text() const {
    return std::visit([](const auto& t) { return std::string_view(t); }, text);
  }
};

Answer AnswerTo(Mode mode, std::string_view text, calc::NumberFormat format);

}  // namespace cli
