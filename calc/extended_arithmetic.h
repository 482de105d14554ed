// The four operations and comparison on extended numbers, each rounded once
// to nearest, ties to even, at 64 bits, with gradual underflow and overflow to
// infinity: what the x87 unit gives at full precision with every exception
// masked, for every bit pattern.
//
// Special operands, as that unit treats them:
// - an unsupported pattern (Encoding::kUnsupported) makes the operation
//   invalid;
// - a NaN operand comes through quieted; of two NaNs, a quiet one beats a
//   signalling one, otherwise the larger significand wins, and of two equal
//   significands the positive one;
// - an invalid operation (inf - inf, 0 * inf, 0 / 0, inf / inf) gives
//   kDefaultNaN;
// - a non-zero finite number divided by zero gives an infinity.
// Callers that must fault (EvaluateInput) test the operands and the result.
#pragma once

#include <compare>

#include "calc/extended.h"

namespace calc {

Extended Add(Extended a, Extended b);
Extended Subtract(Extended a, Extended b);
Extended Multiply(Extended a, Extended b);
Extended Divide(Extended a, Extended b);

// By value: -0 and +0 are equivalent; NaNs and unsupported patterns are
// unordered with everything.
std::partial_ordering Compare(Extended a, Extended b);

}  // namespace calc
