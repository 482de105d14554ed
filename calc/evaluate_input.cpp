#include "calc/evaluate_input.h"

#include <cmath>

#include "calc/errors.h"
#include "calc/format_number.h"
#include "calc/parse_number.h"

namespace calc {
namespace {

// Later operators in this list beat earlier ones wherever they stand.
constexpr std::string_view kOperatorsByPrecedence = "+-*/";

std::size_t FindOperator(std::string_view text) {
  std::size_t position = std::string_view::npos;
  for (const char op : kOperatorsByPrecedence) {
    if (const std::size_t found = text.find(op); found != std::string_view::npos) {
      position = found;
    }
  }
  return position;
}

// One extended operation, rounded to nearest. The three faults are detected
// on the operands and the result: operands are always finite, so an infinite
// result can only be an overflow.
long double Calculate(char op, long double left, long double right) {
  long double result = 0;
  switch (op) {
    case '+':
      result = left + right;
      break;
    case '-':
      result = left - right;
      break;
    case '*':
      result = left * right;
      break;
    case '/':
      if (right == 0) {
        if (left == 0) throw EInvalidOp();
        throw EZeroDivide();
      }
      result = left / right;
      break;
  }
  if (std::isinf(result)) throw EOverflow();
  return result;
}

}  // namespace

std::optional<std::string> EvaluateInput(std::string_view text, NumberFormat format) {
  const std::size_t position = FindOperator(text);
  if (position == std::string_view::npos) return std::nullopt;

  const std::optional<Operands> operands =
      TryParseOperands(text.substr(0, position), text.substr(position + 1), format);
  if (!operands) return std::nullopt;
  return FormatNumber(Calculate(text[position], operands->left, operands->right), format);
}

}  // namespace calc
