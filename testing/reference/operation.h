// The operations of the extended value type that the references check.
#pragma once

#include <string_view>

#include "calc/extended.h"

namespace calc::reference {

// kDivideByDivisor divides by the divisor made of b, with its reciprocal;
// the references divide. kRoundToUnsigned gives the integer of
// RoundToUnsigned as an extended number, or kDefaultNaN where it gives
// nothing; the references round to an integer and take UnsignedResult of it.
enum class Operation {
  kAdd,
  kSubtract,
  kMultiply,
  kDivide,
  kDivideByDivisor,
  kRoundToInteger,
  kRoundToUnsigned,
};

inline constexpr Operation kOperations[] = {Operation::kAdd,
                                            Operation::kSubtract,
                                            Operation::kMultiply,
                                            Operation::kDivide,
                                            Operation::kDivideByDivisor,
                                            Operation::kRoundToInteger,
                                            Operation::kRoundToUnsigned};

std::string_view NameOf(Operation operation);

// The core's result; the two roundings take a alone.
Extended Apply(Operation operation, Extended a, Extended b);

// The result of kRoundToUnsigned from the operand rounded to an integer: that
// integer where it lies from 0 to 2^64 - 1 (+0 for -0), else kDefaultNaN.
Extended UnsignedResult(Extended integral);

}  // namespace calc::reference
