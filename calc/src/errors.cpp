/*
 * Builds the message of a failed conversion: the offending text in single quotes, followed
 * directly by the exception class's own fixed wording.
 */
#include "calc/errors.h"

namespace calc {
namespace {

std::string ConvertErrorMessage(std::string_view text) {
  std::string message;
  message.reserve(2 + text.size() + EConvertError::kAfterText.size());
  message += '\'';
  message += text;
  message += '\'';
  message += EConvertError::kAfterText;
  return message;
}

}  // namespace

EConvertError::EConvertError(std::string_view text) : Exception(ConvertErrorMessage(text)) {}

}  // namespace calc
