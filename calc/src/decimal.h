// The digits that writing a number shows: the magnitude as 0.d1d2...d15 *
// 10^exponent, with d1 never 0, found in one of two ways that agree wherever
// both give a decimal.
#pragma once

#include <optional>

#include "calc/extended.h"
#include "digit_characters.h"

namespace calc {

struct Decimal {
  FifteenDigits digits;
  int exponent;
};

// The general way, for the magnitude of any bit pattern with an exponent
// field below the largest: its 18 digits from the scaling, rounded half-up to
// 15. Nothing for zero and the denormal range, which are written "0". An
// infinity or a NaN throws std::invalid_argument.
std::optional<Decimal> ScaledDecimal(Extended value);

// The digits of a magnitude that is a whole number from 1 up to 10^15 - 1,
// the commonest results of all, straight from its integer; nothing for any
// other magnitude.
std::optional<Decimal> WholeNumberDecimal(Extended value);

}  // namespace calc
