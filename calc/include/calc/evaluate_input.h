// The calculator: the text of the input line to the text of the output line.
#pragma once

#include <optional>
#include <string_view>

#include "calc/number_format.h"
#include "calc/number_text.h"

namespace calc {

// Evaluates "number operator number". The operator is the first occurrence of
// whichever of "+", "-", "*", "/" comes last in that order and occurs at all;
// the texts before and after it must each be a number as ParseNumber reads
// it. Returns the result as FormatNumber writes it, or nothing where the text
// is no such expression (the output line then keeps its text).
//
// Raises EZeroDivide for x / 0 with x not 0, EInvalidOp for 0 / 0, and
// EOverflow for a result beyond the extended range, before any output exists.
std::optional<NumberText> EvaluateInput(std::string_view text, NumberFormat format);

}  // namespace calc
