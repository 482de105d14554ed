#include "calc/format_number.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string_view>

#include "calc/eighteen_digits.h"
#include "calc/extended.h"

namespace calc {
namespace {

constexpr int kSignificantDigits = 15;
constexpr std::uint64_t kTenTo14 = 100'000'000'000'000;
constexpr std::uint64_t kTenTo15 = 1'000'000'000'000'000;

// Scientific notation is used for decimal exponents outside this range, the
// exponent E being such that the magnitude is 0.d1d2... * 10^E.
constexpr int kLowestPlainExponent = -3;
constexpr int kHighestPlainExponent = 15;

// Digit runs are copied as whole blocks of this many bytes, whatever their
// length, so that no loop runs over the characters.
constexpr std::size_t kBlock = 16;

// Up to 15 significant digits, without trailing zeros: the first count
// characters of digits. The 15 digits are all written, so the zeros that
// follow the count are there to pad a whole number.
struct Decimal {
  char digits[2 * kBlock];
  int count;
  int exponent;
};

// Two digits at a time, each pair independent of the others, rather than one
// dependent division per digit.
void WriteTwoDigits(std::uint32_t value, char* digits) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  std::memcpy(digits, kPairs + std::size_t{2} * value, 2);
}

// value < 10^4, as exactly 4 digits.
void WriteFourDigits(std::uint32_t value, char* digits) {
  WriteTwoDigits(value / 100, digits);
  WriteTwoDigits(value % 100, digits + 2);
}

// value < 10^15, as exactly 15 digits with leading zeros.
void WriteFifteenDigits(std::uint64_t value, char* digits) {
  const auto high = static_cast<std::uint32_t>(value / 100'000'000);  // 7 digits
  const auto low = static_cast<std::uint32_t>(value % 100'000'000);   // 8 digits
  digits[0] = static_cast<char>('0' + high / 1'000'000);
  WriteTwoDigits(high / 10'000 % 100, digits + 1);
  WriteFourDigits(high % 10'000, digits + 3);
  WriteFourDigits(low / 10'000, digits + 7);
  WriteFourDigits(low % 10'000, digits + 11);
}

// Of a non-zero value below 10^15, in four steps rather than one per zero.
int TrailingZeros(std::uint64_t value) {
  static constexpr struct {
    std::uint64_t power;
    int zeros;
  } kSteps[] = {{100'000'000, 8}, {10'000, 4}, {100, 2}, {10, 1}};
  int zeros = 0;
  for (const auto& step : kSteps) {
    if (value % step.power == 0) {
      value /= step.power;
      zeros += step.zeros;
    }
  }
  return zeros;
}

// Half-up on the 16th digit of the 18-digit string, not on the exact value:
// that digit is 5 or more where the three dropped digits are 500 or more.
Decimal RoundToFifteenDigits(EighteenDigits value) {
  std::uint64_t kept = value.digits / 1000;
  int exponent = value.exponent;
  if (value.digits - kept * 1000 >= 500 && ++kept == kTenTo15) {
    kept = kTenTo14;
    ++exponent;
  }
  Decimal decimal{{}, kSignificantDigits - TrailingZeros(kept), exponent};
  WriteFifteenDigits(kept, decimal.digits);
  return decimal;
}

// A normal magnitude and its unbiased binary exponent.
struct NormalNumber {
  Extended magnitude;
  int binary_exponent;
};

// The magnitude that the bits denote, normalised, or nothing where it is zero
// or lies in the denormal range. Unnormals (integer bit clear, exponent not
// zero) arise from no calculation; they are read by their value,
// significand * 2^(exponent - 16383 - 63), like every other pattern.
std::optional<NormalNumber> Normalise(Extended value) {
  int exponent_field = ExponentField(value);
  std::uint64_t significand = value.significand;
  if (exponent_field == 0 || significand == 0) return std::nullopt;
  const int shift = std::countl_zero(significand);
  if (exponent_field - shift < 1) return std::nullopt;
  exponent_field -= shift;
  return NormalNumber{{static_cast<std::uint16_t>(exponent_field), significand << shift},
                      exponent_field - kExponentBias};
}

// Builds the text in place: no text is longer than 23 characters, and each
// piece is copied as a whole block, with room to spare.
class TextWriter {
 public:
  void Put(char c) { text_[length_++] = c; }
  // The first count (at most kBlock) characters from a block of kBlock.
  void PutBlock(const char* block, std::size_t count) {
    std::memcpy(text_ + length_, block, kBlock);
    length_ += count;
  }
  void PutZeros(std::size_t count) { PutBlock("0000000000000000", count); }
  void PutInteger(int value) {
    length_ = static_cast<std::size_t>(std::to_chars(text_ + length_, std::end(text_), value).ptr -
                                       text_);
  }
  std::string Text() const { return std::string(text_, length_); }

 private:
  char text_[64];
  std::size_t length_ = 0;
};

std::string WriteDecimal(bool negative, const Decimal& decimal, char separator) {
  TextWriter text;
  if (negative) text.Put('-');
  const char* digits = decimal.digits;
  const auto count = static_cast<std::size_t>(decimal.count);
  const int exponent = decimal.exponent;

  if (exponent > kHighestPlainExponent || exponent < kLowestPlainExponent) {
    text.Put(digits[0]);
    if (count > 1) {
      text.Put(separator);
      text.PutBlock(digits + 1, count - 1);
    }
    text.Put('E');
    text.PutInteger(exponent - 1);
  } else if (exponent <= 0) {
    text.Put('0');
    text.Put(separator);
    text.PutZeros(static_cast<std::size_t>(-exponent));
    text.PutBlock(digits, count);
  } else {
    // Past the count the digits are zeros: a whole number takes its padding
    // from them.
    const auto integer_digits = static_cast<std::size_t>(exponent);
    text.PutBlock(digits, integer_digits);
    if (count > integer_digits) {
      text.Put(separator);
      text.PutBlock(digits + integer_digits, count - integer_digits);
    }
  }
  return text.Text();
}

}  // namespace

std::string FormatNumber(Extended value, NumberFormat format) {
  const bool negative = IsNegative(value);
  if (ExponentField(value) == kExponentField) {
    // A pattern with the integer bit clear counts as an infinity here.
    if (IsNaN(Classify(value))) return "NAN";
    return negative ? "-INF" : "INF";
  }
  const std::optional<NormalNumber> normal = Normalise(value);
  if (!normal) return "0";
  const Decimal decimal =
      RoundToFifteenDigits(ToEighteenDigits(normal->magnitude, normal->binary_exponent));
  return WriteDecimal(negative, decimal, format.DecimalSeparator());
}

}  // namespace calc
