/*
 * Turns one text into an answer by mode: an expression's result, a number's bits, or the number
 * that given bits stand for. Faults that the core throws are caught in the helper of each mode and
 * become error answers with a message and a class name, while a line not in the bits form gives an
 * error without a class.
 */
#include "answers/answer.h"

#include <optional>
#include <utility>

#include "answers/bits_text.h"
#include "calc/errors.h"
#include "calc/evaluate_input.h"
#include "calc/format_number.h"
#include "calc/parse_number.h"

namespace answers {
namespace {

Answer ConversionResult(std::string&& text) { return {Answer::Kind::kResult, std::move(text)}; }
Answer ConversionResult(const calc::NumberText& text) { return {Answer::Kind::kResult, text}; }

Answer FaultAnswer(const calc::Exception& error) {
  // The class name is kept as a bare pointer, so it has to outlive the exception, which ends with
  // the catch block.
  return {Answer::Kind::kError, error.Message(), error.ClassName()};
}

Answer EvaluateAnswer(std::string_view line, calc::NumberFormat format) {
  try {
    const std::optional<calc::NumberText> result = calc::EvaluateInput(line, format);
    // An empty optional is no fault: a lone "12" comes out this way.
    if (!result) return {Answer::Kind::kNoExpression, {}};
    return {Answer::Kind::kResult, *result, nullptr, "= "};
  } catch (const calc::Exception& error) {
    return FaultAnswer(error);
  }
}

// Narrower than evaluation: an exception other than EConvertError goes on to the caller.
Answer ParseAnswer(std::string_view line, calc::NumberFormat format) {
  try {
    return ConversionResult(WriteBitsText(calc::ParseNumber(line, format)));
  } catch (const calc::EConvertError& error) {
    return FaultAnswer(error);
  }
}

Answer FormatAnswer(std::string_view line, calc::NumberFormat format) {
  auto bits = ReadBitsText(line);
  // A string here means that the line was refused, so past this branch std::get finds the number.
  if (auto* problem = std::get_if<std::string>(&bits)) {
    return {Answer::Kind::kError, std::move(*problem)};
  }
  return ConversionResult(calc::FormatNumber(std::get<calc::Extended>(bits), format));
}

}  // namespace

Answer AnswerTo(Mode mode, std::string_view text, calc::NumberFormat format) {
  switch (mode) {
    case Mode::kEvaluate:
      return EvaluateAnswer(text, format);
    case Mode::kParse:
      return ParseAnswer(text, format);
    case Mode::kFormat:
      return FormatAnswer(text, format);
  }
  return {};
}

}  // namespace answers
