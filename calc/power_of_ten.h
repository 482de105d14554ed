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

// Below this size a decimal exponent is one table step.
inline constexpr int kUnitStepLimit = 32;

// ScaleByPowerOfTen for a normal magnitude with its integer bit set and an
// exponent of at most kUnitStepLimit - 1 in size: one rounded multiply or
// divide by P(|exponent|), straight on the significand. Reading and writing
// take it for most numbers. The sign of the result is the magnitude's.
Extended ScaleByUnitPowerOfTen(Unpacked magnitude, int exponent);

}  // namespace calc
