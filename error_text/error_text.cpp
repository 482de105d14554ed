/*
 * Completes an error message with a final period, judging by its last byte.
 */
#include "error_text/error_text.h"

namespace error_text {

std::string ErrorDisplayText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace error_text
