#include "calc/evaluate_input.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "calc/errors.h"
#include "extended_arithmetic.h"
#include "find_operator.h"
#include "read_number.h"
#include "write_number.h"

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
  const std::optional<Extended> left = ReadNumber(text.substr(0, position), format);
  if (!left) return std::nullopt;
  const std::optional<Extended> right = ReadNumber(text.substr(position + 1), format);
  if (!right) return std::nullopt;
  const Extended result = Calculate(text[position], *left, *right);
  // The text is written straight into the optional that is returned.
  return std::optional<NumberText>(
      std::in_place, [&](NumberText::Room room) { return WriteNumber(result, format, room); });
}

}  // namespace calc
