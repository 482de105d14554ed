// Scaling by powers of ten, shared by reading and writing numbers so that both
// round in the same steps.
#pragma once

#include <cstdint>

#include "calc/extended.h"
#include "calc/extended_arithmetic.h"

namespace calc {

// Below 10^-5119 every magnitude a text can hold is taken as zero.
inline constexpr std::uint64_t kUnderflowingExponent = 5120;

// The constant P(k) for k in 0..31, a multiple of 32 below 512, or a multiple
// of 512 below 5120: 10^k rounded once to extended precision.
Extended PowerOfTen(int k);
// The same constant, ready to divide by.
Divisor PowerOfTenDivisor(int k);

// magnitude (non-negative) times 10^exponent, combined with P(a mod 32), then
// P(32 ((a div 32) mod 16)), then P(512 (a div 512)) where a = |exponent|:
// multiplying for a positive exponent, dividing for a negative one, each step
// rounded to nearest. A negative exponent of 5120 or more in size gives +0.
// A positive exponent must be below 5120.
Extended ScaleByPowerOfTen(Extended magnitude, std::int64_t exponent);

}  // namespace calc
