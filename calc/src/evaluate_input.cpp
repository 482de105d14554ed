#include "calc/evaluate_input.h"

#include <cstddef>
#include <optional>
#include <string_view>

#include "calc/errors.h"
#include "calc/format_number.h"
#include "calc/parse_number.h"
#include "extended_arithmetic.h"
#include "find_operator.h"

namespace calc {
namespace {

// One extended operation, rounded to nearest. The three faults are detected
// on the operands and the result: operands are always finite, so an infinite
// result can only be an overflow.
Extended Calculate(char op, Extended left, Extended right) {
  Extended result;
  switch (op) {
    case '+':
      result = Add(left, right);
      break;
    case '-':
      result = Subtract(left, right);
      break;
    case '*':
      result = Multiply(left, right);
      break;
    case '/':
      if (Classify(right) == Encoding::kZero) {
        if (Classify(left) == Encoding::kZero) throw EInvalidOp();
        throw EZeroDivide();
      }
      result = Divide(left, right);
      break;
  }
  if (Classify(result) == Encoding::kInfinity) throw EOverflow();
  return result;
}

}  // namespace

std::optional<NumberText> EvaluateInput(std::string_view text, NumberFormat format) {
  const std::size_t position = FindOperator(text);
  if (position == std::string_view::npos) return std::nullopt;

  // The left operand is read first; where it is no number, the right one is
  // not read.
  const std::optional<Extended> left = TryParseNumber(text.substr(0, position), format);
  if (!left) return std::nullopt;
  const std::optional<Extended> right = TryParseNumber(text.substr(position + 1), format);
  if (!right) return std::nullopt;
  return FormatNumber(Calculate(text[position], *left, *right), format);
}

}  // namespace calc
