// Reading an operand text as an extended number.
#pragma once

#include <optional>
#include <string_view>

#include "calc/number_format.h"

namespace calc {

// The value of an operand text, or nothing when the text is not a number or
// its value overflows the extended range.
//
// Syntax: blanks (spaces only), at most one sign, digits with at most one
// decimal separator (at least one of the two), an optional exponent ("E" or
// "e", a sign, digits read while their value is below 500), blanks.
// Value: the digits accumulated as one integer, each step rounded, then scaled
// by ScaleByPowerOfTen. Infinity and NaN are never returned.
//
// Runs in its own floating-point mode and leaves the caller's mode and
// exception flags exactly as it found them.
std::optional<long double> TryParseNumber(std::string_view text, NumberFormat format);

struct Operands {
  long double left;
  long double right;
};

// Both operands of an operation, read as TryParseNumber reads them, left
// first; when the left one is no number the right one is not read. One
// switch of the floating-point mode serves both.
std::optional<Operands> TryParseOperands(std::string_view left, std::string_view right,
                                         NumberFormat format);

// As TryParseNumber, but raises EConvertError, quoting the text as it was
// passed, where that gives nothing.
long double ParseNumber(std::string_view text, NumberFormat format);

}  // namespace calc
