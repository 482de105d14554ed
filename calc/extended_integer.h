// Integers and extended numbers.
#pragma once

#include <cstdint>

#include "calc/extended.h"

namespace calc {

// Exact: every 64-bit integer has an extended number.
Extended FromUnsigned(std::uint64_t value);
Extended FromInteger(std::int64_t value);

// To an integral value, to nearest, ties to even; the sign stays, also on a
// zero result. NaNs come through quieted, unsupported patterns give
// kDefaultNaN, as the four operations treat them.
Extended RoundToInteger(Extended x);

// RoundToInteger's value as an integer, for a finite, non-negative x below
// 2^64, without packing it as an extended number first.
std::uint64_t RoundToUnsigned(Extended x);

}  // namespace calc
