// Reading an operand text: the way that TryParseNumber and the evaluation share.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>

#include "calc/extended.h"
#include "calc/number_format.h"
#include "extended_arithmetic.h"
#include "extended_integer.h"
#include "power_of_ten.h"

namespace calc {
namespace read_number_detail {

// An exponent stops taking digits once its value reaches this, so its value
// stays below 5000 and a further digit is left over.
inline constexpr int kExponentDigitLimit = 500;

// The value of a digit, and above 9 for every other character, so that one
// unsigned comparison tells digits from the rest.
inline unsigned DigitValue(char c) {
  return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0';
}

// The mantissa's digits read into a number N: every digit makes it N * 10
// and then N + d, each step rounded. While the integer fits 64 bits those
// steps are exact, so they run in plain integers, and only a longer mantissa
// pays for extended steps. Once N has overflowed to infinity it stays there.
class DigitAccumulator {
 public:
  void Append(int digit) {
    // exact_ stays above the limit once the rounding steps have begun.
    if (exact_ <= kExactLimit) {
      exact_ = exact_ * 10 + static_cast<std::uint64_t>(digit);
      return;
    }
    if (!rounding_) {
      rounded_ = FromUnsigned(exact_);
      rounding_ = true;
    }
    if (Classify(rounded_) == Encoding::kInfinity) return;
    rounded_ = Add(Multiply(rounded_, kSmallPowersOfTen[1]),
                   FromUnsigned(static_cast<std::uint64_t>(digit)));
  }

  Extended Value() const { return rounding_ ? rounded_ : FromUnsigned(exact_); }
  // The integer, where every step so far was exact.
  std::optional<std::uint64_t> Exact() const {
    return rounding_ ? std::nullopt : std::optional(exact_);
  }

 private:
  static constexpr std::uint64_t kExactLimit = (UINT64_MAX - 9) / 10;

  std::uint64_t exact_ = 0;
  Extended rounded_;
  bool rounding_ = false;
};

class Scanner {
 public:
  explicit Scanner(std::string_view text) : next_(text.data()), end_(text.data() + text.size()) {}

  bool AtEnd() const { return next_ == end_; }
  const char* Position() const { return next_; }

  bool Take(char c) {
    if (AtEnd() || *next_ != c) return false;
    ++next_;
    return true;
  }

  // Takes a sign, if there is one; whether it was a minus.
  bool TakeSign() { return !Take('+') && Take('-'); }

  void SkipBlanks() {
    while (Take(' ')) {
    }
  }

  std::int64_t TakeDigits(DigitAccumulator& mantissa) {
    const char* start = next_;
    for (unsigned digit; !AtEnd() && (digit = DigitValue(*next_)) <= 9; ++next_) {
      mantissa.Append(static_cast<int>(digit));
    }
    return next_ - start;
  }

  int TakeExponentValue() {
    int value = 0;
    for (; !AtEnd() && DigitValue(*next_) <= 9 && value < kExponentDigitLimit; ++next_) {
      value = value * 10 + static_cast<int>(DigitValue(*next_));
    }
    return value;
  }

 private:
  const char* next_;
  const char* end_;
};

}  // namespace read_number_detail

// TryParseNumber's value, the one way of reading a number. Inline, so that an
// evaluation has its operands in registers rather than back through memory.
[[gnu::always_inline]] inline std::optional<Extended> ReadNumber(std::string_view text,
                                                                 NumberFormat format) {
  using read_number_detail::DigitAccumulator;
  using read_number_detail::Scanner;

  Scanner scanner(text);
  scanner.SkipBlanks();
  const bool negative = scanner.TakeSign();

  DigitAccumulator mantissa;
  const char* mantissa_start = scanner.Position();
  scanner.TakeDigits(mantissa);
  std::int64_t fraction_digits = 0;
  if (scanner.Take(format.DecimalSeparator())) fraction_digits = scanner.TakeDigits(mantissa);
  if (scanner.Position() == mantissa_start) return std::nullopt;

  std::int64_t exponent = 0;
  if (scanner.Take('E') || scanner.Take('e')) {
    const bool negative_exponent = scanner.TakeSign();
    exponent = scanner.TakeExponentValue();
    if (negative_exponent) exponent = -exponent;
  }
  scanner.SkipBlanks();
  if (!scanner.AtEnd()) return std::nullopt;

  // The usual case: the digits fit 64 bits and the scale is one table step.
  // The product or quotient of two such numbers stays far inside the normal
  // range, so it needs no check for overflow.
  const std::int64_t scale = exponent - fraction_digits;
  const std::optional<std::uint64_t> exact = mantissa.Exact();
  // Both ways scale the magnitude, and the sign goes on last: rounding to
  // nearest is the same on either side of zero.
  Extended magnitude;
  if (exact && *exact != 0 && scale > -kSmallPowerLimit && scale < kSmallPowerLimit) {
    const int shift = std::countl_zero(*exact);
    magnitude = ScaleBySmallPowerOfTen({false, -shift, *exact << shift}, static_cast<int>(scale));
  } else {
    // Infinity is what an overflow leaves; checking the mantissa as well
    // catches one that the scaling would turn into zero.
    const Extended digits = mantissa.Value();
    if (Classify(digits) == Encoding::kInfinity) return std::nullopt;
    magnitude = ScaleByPowerOfTen(digits, scale);
    if (Classify(magnitude) == Encoding::kInfinity) return std::nullopt;
  }
  return negative ? Negate(magnitude) : magnitude;
}

}  // namespace calc
