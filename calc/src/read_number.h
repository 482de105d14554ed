// The reader behind TryParseNumber, for the evaluation, which reads two
// operands for every input line.
#pragma once

#include <string_view>

#include "calc/extended.h"
#include "calc/number_format.h"

namespace calc {

// TryParseNumber's value, with kDefaultNaN for nothing. A number's value is
// never infinite or a NaN, so the NaN stands for "no number" without
// ambiguity; it comes back in two registers, where an optional comes back
// through memory, which the evaluation of a line would pay twice.
Extended ReadNumberOrNaN(std::string_view text, NumberFormat format);

}  // namespace calc
