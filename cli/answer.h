// What duocalc-eval answers for one text, a line or an argument, before it
// is printed in the form that each of the two uses has.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "calc/errors.h"
#include "calc/evaluate_input.h"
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

// The answer to a fault that the core raised.
Answer FaultAnswer(const calc::Exception& error);

// Evaluates the text and hands the text of its result to on_result, straight
// from the core; where there is no result, hands the answer to on_other.
template <typename OnResult, typename OnOther>
void Evaluate(std::string_view text, calc::NumberFormat format, OnResult&& on_result,
              OnOther&& on_other) {
  std::optional<calc::NumberText> result;
  try {
    result = calc::EvaluateInput(text, format);
  } catch (const calc::Exception& error) {
    on_other(FaultAnswer(error));
    return;
  }
  if (result) {
    on_result(*result);
  } else {
    on_other(Answer{Answer::Kind::kNoExpression, {}});
  }
}

}  // namespace cli
