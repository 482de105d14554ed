#include "calc/errors.h"

namespace calc {
namespace {

std::string ConvertErrorMessage(std::string_view text) {
  constexpr std::string_view kSuffix = "' is not a valid floating point value";
  std::string message;
  message.reserve(1 + text.size() + kSuffix.size());
  message += '\'';
  message += text;
  message += kSuffix;
  return message;
}

}  // namespace

EConvertError::EConvertError(std::string_view text) : Exception(ConvertErrorMessage(text)) {}

}  // namespace calc
