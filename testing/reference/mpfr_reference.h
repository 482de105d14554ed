// MPFR set up as the extended format (precision 64, exponents down to the
// smallest denormal, subnormals emulated after every operation), as an
// independent reference for the core's arithmetic on every CPU.
#pragma once

#include <compare>

#include "calc/extended.h"
#include "operation.h"

namespace calc::reference {

// For zero and finite operands only (Encoding::kZero, kNonZeroFinite). The result
// is read back from MPFR's exact significand and exponent; an invalid
// operation gives kDefaultNaN, which is what the core gives for it.
Extended MpfrResult(Operation operation, Extended a, Extended b);
std::partial_ordering MpfrCompare(Extended a, Extended b);

}  // namespace calc::reference
