#include "calc/parse_number.h"

#include <cmath>
#include <cstdint>

#include "calc/conversion_mode.h"
#include "calc/errors.h"
#include "calc/power_of_ten.h"

namespace calc {
namespace {

// An exponent stops taking digits once its value reaches this, so its value
// stays below 5000 and a further digit is left over.
constexpr int kExponentDigitLimit = 500;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The mantissa N: every digit makes it N * 10 and then N + d, each step
// rounded. While the integer fits 64 bits those steps are exact, so they run
// in integer arithmetic, and only a longer mantissa pays for extended steps.
// Once N has overflowed to infinity it stays there, and the unit's slow path
// for infinities is not taken again for every further digit.
class Mantissa {
 public:
  void Append(int digit) {
    if (!rounding_) {
      if (exact_ <= kExactLimit) {
        exact_ = exact_ * 10 + static_cast<std::uint64_t>(digit);
        return;
      }
      rounded_ = static_cast<long double>(exact_);
      rounding_ = true;
    }
    if (std::isinf(rounded_)) return;
    rounded_ *= 10;
    rounded_ += digit;
  }

  long double Value() const { return rounding_ ? rounded_ : static_cast<long double>(exact_); }

 private:
  static constexpr std::uint64_t kExactLimit = (UINT64_MAX - 9) / 10;

  std::uint64_t exact_ = 0;
  long double rounded_ = 0;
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

  // The sign taken, if any: '+', '-' or '\0'.
  char TakeSign() {
    if (Take('+')) return '+';
    if (Take('-')) return '-';
    return '\0';
  }

  void SkipBlanks() {
    while (Take(' ')) {
    }
  }

  std::int64_t TakeDigits(Mantissa& mantissa) {
    const char* start = next_;
    for (; !AtEnd() && IsDigit(*next_); ++next_) mantissa.Append(*next_ - '0');
    return next_ - start;
  }

  int TakeExponentValue() {
    int value = 0;
    for (; !AtEnd() && IsDigit(*next_) && value < kExponentDigitLimit; ++next_) {
      value = value * 10 + (*next_ - '0');
    }
    return value;
  }

 private:
  const char* next_;
  const char* end_;
};

// Kept out of line so that its arithmetic stays inside the conversion mode.
[[gnu::noinline]] std::optional<long double> ReadNumber(std::string_view text,
                                                        NumberFormat format) {
  Scanner scanner(text);
  scanner.SkipBlanks();
  const bool negative = scanner.TakeSign() == '-';

  Mantissa mantissa;
  const char* mantissa_start = scanner.Position();
  scanner.TakeDigits(mantissa);
  std::int64_t fraction_digits = 0;
  if (scanner.Take(format.DecimalSeparator())) fraction_digits = scanner.TakeDigits(mantissa);
  if (scanner.Position() == mantissa_start) return std::nullopt;

  std::int64_t exponent = 0;
  if (scanner.Take('E') || scanner.Take('e')) {
    const bool negative_exponent = scanner.TakeSign() == '-';
    exponent = scanner.TakeExponentValue();
    if (negative_exponent) exponent = -exponent;
  }
  scanner.SkipBlanks();
  if (!scanner.AtEnd()) return std::nullopt;

  // Infinity is what an overflow leaves under masked exceptions; checking the
  // mantissa as well catches one that the scaling would turn into zero.
  const long double digits = mantissa.Value();
  if (std::isinf(digits)) return std::nullopt;
  const long double magnitude = ScaleByPowerOfTen(digits, exponent - fraction_digits);
  if (std::isinf(magnitude)) return std::nullopt;
  return negative ? -magnitude : magnitude;
}

}  // namespace

std::optional<long double> TryParseNumber(std::string_view text, NumberFormat format) {
  ConversionModeScope conversion_mode;
  return ReadNumber(text, format);
}

namespace {

[[gnu::noinline]] std::optional<Operands> ReadOperands(std::string_view left,
                                                       std::string_view right,
                                                       NumberFormat format) {
  const std::optional<long double> left_value = ReadNumber(left, format);
  if (!left_value) return std::nullopt;
  const std::optional<long double> right_value = ReadNumber(right, format);
  if (!right_value) return std::nullopt;
  return Operands{*left_value, *right_value};
}

}  // namespace

std::optional<Operands> TryParseOperands(std::string_view left, std::string_view right,
                                         NumberFormat format) {
  ConversionModeScope conversion_mode;
  return ReadOperands(left, right, format);
}

long double ParseNumber(std::string_view text, NumberFormat format) {
  if (const std::optional<long double> value = TryParseNumber(text, format)) return *value;
  throw EConvertError(text);
}

}  // namespace calc
