/*
 * Connects the Operation values to the arithmetic under test: Apply runs the function that belongs
 * to an operation, and NameOf gives its name as text. Every outcome has to be an Extended to be
 * compared with a reference, so a rounding to unsigned without a result becomes kDefaultNaN.
 * UnsignedResult brings a reference's rounded integer to that same convention.
 */
#include "operation.h"

#include <cstdint>
#include <optional>

#include "extended_arithmetic.h"
#include "extended_integer.h"
#include "order_and_integers.h"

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
    case Operation::kDivideByDivisor:
      return "divide by a divisor";
    case Operation::kRoundToInteger:
      return "round to integer";
    case Operation::kRoundToUnsigned:
      return "round to unsigned";
  }
  // Reached only by a value that is none of the enumerators; the switch has no default.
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
    case Operation::kDivideByDivisor:
      // The divisor is built anew from b on each call, so its preparation is exercised together
      // with the division.
      return Divide(a, ExtendedDivisor(b));
    case Operation::kRoundToInteger:
      return RoundToInteger(a);
    case Operation::kRoundToUnsigned: {
      const std::optional<std::uint64_t> integer = RoundToUnsigned(a);
      return integer ? FromUnsigned(*integer) : kDefaultNaN;
    }
  }
  return {};
}

Extended UnsignedResult(Extended integral) {
  const Encoding kind = Classify(integral);
  // Comes before the sign test, so that -0, as from rounding -0.25, gives +0 and not kDefaultNaN.
  if (kind == Encoding::kZero) return Zero(false);
  // An unbiased exponent of 64 means at least 2^64. The largest integer allowed, 2^64 - 1, has
  // exponent 63 and passes; -1 fails on its sign.
  if (kind != Encoding::kNonZeroFinite || IsNegative(integral) ||
      ExponentField(integral) - kExponentBias >= 64) {
    return kDefaultNaN;
  }
  return integral;
}

}  // namespace calc::reference
