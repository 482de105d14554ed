// Reading an operand text as an extended number.
#pragma once

#include <optional>
#include <string_view>

#include "calc/extended.h"
#include "calc/number_format.h"

namespace calc {

// The value of an operand text, or nothing when the text is not a number or
// its value overflows the extended range.
//
// Syntax: blanks (spaces only), at most one sign, digits with at most one
// decimal separator (at least one of the two), an optional exponent ("E" or
// "e", a sign, digits read while their value is below 500), blanks.
// Value: the digits accumulated as one integer, each step rounded, then scaled
// by ten to the exponent less the count of fraction digits, each step
// rounded.
std::optional<Extended> TryParseNumber(std::string_view text, NumberFormat format);

// As TryParseNumber, but raises EConvertError, quoting the text as it was
// passed, where that gives nothing.
Extended ParseNumber(std::string_view text, NumberFormat format);

}  // namespace calc
