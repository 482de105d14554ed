#include "reply_text.h"

#include <optional>

#include "calc/errors.h"
#include "quoted.h"

namespace cli {

void AppendReplyToAnswer(const Answer& answer, std::string& out) {
  switch (answer.kind) {
    case Answer::Kind::kResult:
      (out += answer.result_prefix) += answer.Text();
      break;
    case Answer::Kind::kNoExpression:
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

namespace {

// "." for ",", "," for ".", and nothing for any other separator.
std::optional<char> OtherCommonSeparator(calc::NumberFormat format) {
  switch (format.DecimalSeparator()) {
    case '.':
      return ',';
    case ',':
      return '.';
    default:
      return std::nullopt;
  }
}

// Its message holds the text as it came, which the report then shows once,
// quoted.
bool IsConversionError(const Answer& answer) {
  return answer.error_class != nullptr && std::string_view(answer.error_class) == "EConvertError";
}

}  // namespace

void AppendArgumentError(std::string_view argument, const Answer& answer, calc::NumberFormat format,
                         std::string& out) {
  (out += "duocalc-eval: ") += Quoted(argument);
  if (answer.kind == Answer::Kind::kNoExpression) {
    out += ": not an expression";
    const std::optional<char> other = OtherCommonSeparator(format);
    if (other && argument.find(*other) != std::string_view::npos) {
      ((out += " (the decimal separator is '") += format.DecimalSeparator()) += "')";
    }
  } else if (IsConversionError(answer)) {
    out += calc::EConvertError::kAfterText;
  } else {
    (out += ": ") += answer.Text();
  }
  out += '\n';
}

}  // namespace cli
