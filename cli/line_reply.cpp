/*
 * Builds the reply to one input line as a string, by the mode: a result after "= ", the bits of an
 * operand, or the text of a number. Calc exceptions caught by the helpers become replies starting
 * with "error", so the caller gets text in those cases too.
 */
#include "cli/line_reply.h"

#include <optional>

#include "calc/errors.h"
#include "calc/evaluate_input.h"
#include "calc/format_number.h"
#include "calc/parse_number.h"
#include "cli/bits_text.h"

namespace cli {
namespace {

std::string ErrorReply(const calc::Exception& error) {
  return std::string("error ") + error.ClassName() + ": " + error.Message();
}

std::string EvaluateReply(std::string_view line, calc::NumberFormat format) {
  try {
    const std::optional<std::string> output = calc::EvaluateInput(line, format);
    // No value means that the line held no expression, which is different from an error.
    return output ? "= " + *output : "unchanged";
  } catch (const calc::Exception& error) {
    return ErrorReply(error);
  }
}

std::string ParseReply(std::string_view line, calc::NumberFormat format) {
  try {
    return WriteBitsText(calc::ParseNumber(line, format));
  } catch (const calc::EConvertError& error) {
    return ErrorReply(error);
  }
}

std::string FormatReply(std::string_view line, calc::NumberFormat format) {
  const auto bits = ReadBitsText(line);
  // There is no exception here, so the reply has no class name between "error" and the colon.
  if (const auto* problem = std::get_if<std::string>(&bits)) return "error: " + *problem;
  return calc::FormatNumber(std::get<calc::Extended>(bits), format);
}

}  // namespace

std::string ReplyTo(Mode mode, std::string_view line, calc::NumberFormat format) {
  switch (mode) {
    case Mode::kEvaluate:
      return EvaluateReply(line, format);
    case Mode::kParse:
      return ParseReply(line, format);
    case Mode::kFormat:
      return FormatReply(line, format);
  }
  return {};
}

}  // namespace cli
