// Reading an operand text as an extended number.
#pragma once

#include <optional>
#include <string_view>

#include "calc/extended.h"
#include "calc/number_format.h"

namespace calc {

// The value of an operand text, or kDefaultNaN when the text is not a number
// or its value overflows the extended range.
//
// Syntax: blanks (spaces only), at most one sign, digits with at most one
// decimal separator (at least one of the two), an optional exponent ("E" or
// "e", a sign, digits read while their value is below 500), blanks.
// Value: the digits accumulated as one integer, each step rounded, then scaled
// by ScaleByPowerOfTen. A number's value is never infinite or a NaN, so the
// NaN stands for "no number" without ambiguity; it comes back in two
// registers, where an optional would come back through memory.
Extended ReadNumberOrNaN(std::string_view text, NumberFormat format);

// ReadNumberOrNaN with nothing for the NaN.
inline std::optional<Extended> TryParseNumber(std::string_view text, NumberFormat format) {
  const Extended value = ReadNumberOrNaN(text, format);
  if (IsNaN(Classify(value))) return std::nullopt;
  return value;
}

// As TryParseNumber, but raises EConvertError, quoting the text as it was
// passed, where that gives nothing.
Extended ParseNumber(std::string_view text, NumberFormat format);

}  // namespace calc
