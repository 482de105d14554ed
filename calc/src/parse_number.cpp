/*
 * Reads a number in two ways that differ only on failure: one returns an empty optional, the other
 * throws EConvertError.
 */
#include "calc/parse_number.h"

#include <optional>

#include "calc/errors.h"
#include "read_number.h"

namespace calc {

std::optional<Extended> TryParseNumber(std::string_view text, NumberFormat format) {
  return ReadNumber(text, format);
}

Extended ParseNumber(std::string_view text, NumberFormat format) {
  if (const std::optional<Extended> value = TryParseNumber(text, format)) return *value;
  throw EConvertError(text);
}

}  // namespace calc
