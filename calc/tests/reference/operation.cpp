/*
 * Gives each Operation its name and runs it through the matching arithmetic function.
 */
#include "operation.h"

#include "extended_arithmetic.h"
#include "extended_integer.h"

namespace calc::reference {

std::string_view NameOf(Operation operation) {
  switch (operation) {
    case Operation::kAdd:
      return "add";
    case Operation::kSubtract:
      return "subtract";
    case Operation::kMultiply:
      return "multiply";
    case Operation::kDivide:
      return "divide";
    case Operation::kRoundToInteger:
      return "round to integer";
  }
  // Reached only by a value outside the enumerators. Without a default label, compilers can warn
  // about an enumerator that has no case.
  return "";
}

Extended Apply(Operation operation, Extended a, Extended b) {
  switch (operation) {
    case Operation::kAdd:
      return Add(a, b);
    case Operation::kSubtract:
      return Subtract(a, b);
    case Operation::kMultiply:
      return Multiply(a, b);
    case Operation::kDivide:
      return Divide(a, b);
    // Takes one operand, so b is ignored.
    case Operation::kRoundToInteger:
      return RoundToInteger(a);
  }
  return {};
}

}  // namespace calc::reference
