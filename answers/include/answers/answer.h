// What duocalc-eval and the page's module answer for one text, before it is
// printed or handed over in the form that each use has: the one mapping of
// the core's outcomes (a result, no change, a fault with its kind and
// message) and of the conversions of --parse and --format.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "calc/number_format.h"
#include "calc/number_text.h"

namespace answers {

// The page's module takes them by these numbers.
enum class Mode {
  kEvaluate = 0,  // each text is an input line: its result
  kParse = 1,     // each text is one operand: its bits
  kFormat = 2,    // each text is the bits of a number: its text
};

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
  // What a line's reply puts before a result: "= " for an evaluation's,
  // nothing for a conversion's; an argument's result goes without it.
  std::string_view result_prefix = {};

  // Without std::visit, which libc++ makes an indirect call that the page's
  // module could not inline.
  std::string_view Text() const {
    if (const auto* number = std::get_if<calc::NumberText>(&text)) return *number;
    return *std::get_if<std::string>(&text);
  }
};

// The one place that chooses what a mode does with a text.
Answer AnswerTo(Mode mode, std::string_view text, calc::NumberFormat format);

}  // namespace answers
