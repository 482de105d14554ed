#include "argument_error.h"

#include <optional>

#include "calc/errors.h"
#include "quoted.h"

namespace cli {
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
bool IsConversionError(const answers::Answer& answer) {
  return answer.error_class != nullptr && std::string_view(answer.error_class) == "EConvertError";
}

}  // namespace

void AppendArgumentError(std::string_view argument, const answers::Answer& answer,
                         calc::NumberFormat format, std::string& out) {
  (out += "duocalc-eval: ") += Quoted(argument);
  if (answer.kind == answers::Answer::Kind::kNoExpression) {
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
