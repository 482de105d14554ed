#include "calc/evaluate_input.h"

#include <array>
#include <cstdint>

#include "calc/errors.h"
#include "calc/format_number.h"
#include "calc/parse_number.h"
#include "extended_arithmetic.h"

namespace calc {
namespace {

// Each operator beats the ones after it in this list wherever they stand.
constexpr std::string_view kOperatorsByPrecedence = "/*-+";

// Every character's rank as an operator: 0 for the rest, and higher for an
// operator that beats others.
constexpr std::array<std::uint8_t, 256> kOperatorRanks = [] {
  std::array<std::uint8_t, 256> ranks{};
  for (std::size_t i = 0; i < kOperatorsByPrecedence.size(); ++i) {
    ranks[static_cast<unsigned char>(kOperatorsByPrecedence[i])] =
        static_cast<std::uint8_t>(kOperatorsByPrecedence.size() - i);
  }
  return ranks;
}();

// Up to this length a text is searched in a single pass; beyond it, one
// library search per operator is faster.
constexpr std::size_t kSinglePassLimit = 32;

// The first character of the highest rank. The pass chooses with
// conditional moves rather than branches: which operator a line holds, and
// where, cannot be predicted from one line to the next.
std::size_t FindOperatorInOnePass(std::string_view text) {
  unsigned best = 0;
  std::size_t position = std::string_view::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned rank = kOperatorRanks[static_cast<unsigned char>(text[i])];
    position = rank > best ? i : position;
    best = rank > best ? rank : best;
  }
  return position;
}

std::size_t FindOperator(std::string_view text) {
  if (text.size() <= kSinglePassLimit) return FindOperatorInOnePass(text);
  // The search stops at the first operator that occurs.
  for (const char op : kOperatorsByPrecedence) {
    if (const std::size_t found = text.find(op); found != std::string_view::npos) return found;
  }
  return std::string_view::npos;
}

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
