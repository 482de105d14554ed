// Operations on extended numbers that only the tests need: ordering by
// value, signed integers and rounding to an integral value, each as the x87
// unit does it.
#pragma once

#include <compare>
#include <cstdint>

#include "calc/extended.h"

namespace calc::reference {

// By value: -0 and +0 are equivalent; NaNs and unsupported patterns are
// unordered with everything.
std::partial_ordering Compare(Extended a, Extended b);

// Exact: every 64-bit integer has an extended number.
Extended FromInteger(std::int64_t value);

// To an integral value, to nearest, ties to even; the sign stays, also on a
// zero result. NaNs come through quieted, unsupported patterns give
// kDefaultNaN, as the four operations treat them. Built on the core's
// RoundToUnsigned, so that the references check that too.
Extended RoundToInteger(Extended x);

}  // namespace calc::reference
