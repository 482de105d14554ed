// The operations of the extended value type that the references check.
#pragma once

#include <string_view>

#include "calc/extended.h"

namespace calc::reference {

enum class Operation { kAdd, kSubtract, kMultiply, kDivide, kRoundToInteger };

inline constexpr Operation kOperations[] = {Operation::kAdd, Operation::kSubtract,
                                            Operation::kMultiply, Operation::kDivide,
                                            Operation::kRoundToInteger};

std::string_view NameOf(Operation operation);

// The core's result; kRoundToInteger takes a alone.
Extended Apply(Operation operation, Extended a, Extended b);

}  // namespace calc::reference
