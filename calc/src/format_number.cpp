#include "calc/format_number.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>

#include "broken_limit.h"
#include "calc/extended.h"
#include "decimal.h"
#include "digit_characters.h"
#include "eighteen_digits.h"

namespace calc {
namespace {

constexpr std::uint32_t kTenTo6 = 1'000'000;
constexpr std::uint32_t kTenTo7 = 10'000'000;
constexpr std::uint32_t kTenTo8 = 100'000'000;
constexpr std::uint64_t kTenTo11 = 100'000'000'000;

// Half-up on the 16th digit of the 18-digit string, not on the exact value:
// that digit is 5 or more where the three dropped digits are 500 or more.
// The first seven digits and the next eight are both divided out of the 18
// at once, rather than one after the other; rounding up then carries from
// the eight into the seven.
Decimal RoundToFifteenDigits(EighteenDigits value) {
  const std::uint64_t kept = value.digits / 1000;
  auto first = static_cast<std::uint32_t>(value.digits / kTenTo11);
  auto last = static_cast<std::uint32_t>(kept - std::uint64_t{first} * kTenTo8);
  int exponent = value.exponent;
  if (value.digits - kept * 1000 >= 500 && ++last == kTenTo8) {
    last = 0;
    if (++first == kTenTo7) {
      first = kTenTo6;
      ++exponent;
    }
  }
  return {ToFifteenDigits(first, last), exponent};
}

// 10^0 to 10^15.
constexpr auto kIntegerPowersOfTen = [] {
  std::array<std::uint64_t, 16> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// The 18 digits of the magnitude that the bits denote, or nothing where it is
// zero or lies in the denormal range. Unnormals (integer bit clear, exponent
// not zero) arise from no calculation; they are read by their value,
// significand * 2^(exponent - 16383 - 63), like every other pattern.
std::optional<EighteenDigits> EighteenDigitsOf(Extended value) {
  const int exponent_field = ExponentField(value);
  const std::uint64_t significand = value.significand;
  if (exponent_field == 0 || significand == 0) return std::nullopt;
  const int shift = std::countl_zero(significand);
  if (exponent_field - shift < 1) return std::nullopt;
  return ToEighteenDigits(significand << shift, exponent_field - shift - kExponentBias);
}

// DecimalOf without its check, for FormatNumber, which has made it: here, it
// can be inlined.
std::optional<Decimal> GeneralDecimal(Extended value) {
  const std::optional<EighteenDigits> digits = EighteenDigitsOf(value);
  if (!digits) return std::nullopt;
  return RoundToFifteenDigits(*digits);
}

}  // namespace

// The digits are exact, and exact digits are what the scaling of the general
// way gives: the two agree bit for bit.
std::optional<Decimal> WholeNumberDecimal(Extended value) {
  // 10^15 lies below 2^50, so only integer bits up to 2^49 can hold one.
  constexpr int kWholeNumberBits = 50;
  const int exponent = ExponentField(value) - kExponentBias;  // of the integer bit
  if (exponent < 0 || exponent >= kWholeNumberBits || (value.significand & kIntegerBit) == 0) {
    return std::nullopt;
  }
  if (value.significand << (exponent + 1) != 0) return std::nullopt;  // a fraction
  const std::uint64_t integer = value.significand >> (63 - exponent);
  if (integer >= kIntegerPowersOfTen[15]) return std::nullopt;
  // 1233 / 2^12 lies just below log10(2): the estimate is exact or one low.
  int digits = (64 - std::countl_zero(integer)) * 1233 >> 12;
  if (integer >= kIntegerPowersOfTen[digits]) ++digits;
  const std::uint64_t fifteen = integer * kIntegerPowersOfTen[15 - digits];
  return Decimal{ToFifteenDigits(static_cast<std::uint32_t>(fifteen / kTenTo8),
                                 static_cast<std::uint32_t>(fifteen % kTenTo8)),
                 digits};
}

std::optional<Decimal> DecimalOf(Extended value) {
  if (ExponentField(value) == kExponentField) {
    ThrowInvalidArgument("DecimalOf: an infinity or a NaN has no digits");
  }
  return GeneralDecimal(value);
}

namespace {

// Scientific notation is used for decimal exponents outside this range, the
// exponent E being such that the magnitude is 0.d1d2... * 10^E.
constexpr int kLowestPlainExponent = -3;
constexpr int kHighestPlainExponent = 15;

}  // namespace

// Builds the text in place, in the value that FormatNumber returns. The
// digits go in 16 at a time, whatever their count; no block starts past
// character 16 (a sign, 14 digits and the separator come first at most), so
// a NumberText's 32 characters of room hold them all.
class TextWriter {
 public:
  explicit TextWriter(NumberText& text) : text_(text) {}

  void Put(char c) { text_.characters_[text_.length_++] = c; }
  // The first count characters.
  void Put(PackedCharacters characters, int count) {
    StoreCharacters(characters, End());
    text_.length_ = static_cast<std::uint8_t>(text_.length_ + count);
  }
  void PutInteger(int value) {
    char* const end = std::to_chars(End(), std::end(text_.characters_), value).ptr;
    text_.length_ = static_cast<std::uint8_t>(end - text_.characters_);
  }

 private:
  char* End() { return text_.characters_ + text_.length_; }

  NumberText& text_;
};

namespace {

// The characters from the count-th on.
PackedCharacters Drop(PackedCharacters characters, int count) { return characters >> (8 * count); }

char First(PackedCharacters characters) { return static_cast<char>(characters.low & 0xFF); }

// One text, written in place and returned as it stands, so that it is never
// copied on its way out.
NumberText WriteDecimal(bool negative, const Decimal& decimal, char separator) {
  NumberText written;
  TextWriter text(written);
  if (negative) text.Put('-');
  const PackedCharacters digits = decimal.digits.packed;
  const int count = decimal.digits.count;
  const int exponent = decimal.exponent;

  if (exponent > kHighestPlainExponent || exponent < kLowestPlainExponent) {
    text.Put(First(digits));
    if (count > 1) {
      text.Put(separator);
      text.Put(Drop(digits, 1), count - 1);
    }
    text.Put('E');
    text.PutInteger(exponent - 1);
  } else if (exponent <= 0) {
    text.Put('0');
    text.Put(separator);
    text.Put(kPackedZeros, -exponent);
    text.Put(digits, count);
  } else {
    // Past the count the digits are zeros: a whole number takes its padding
    // from them.
    text.Put(digits, exponent);
    if (count > exponent) {
      text.Put(separator);
      text.Put(Drop(digits, exponent), count - exponent);
    }
  }
  return written;
}

}  // namespace

NumberText FormatNumber(Extended value, NumberFormat format) {
  static constexpr NumberText kNaN("NAN");
  static constexpr NumberText kInfinity("INF");
  static constexpr NumberText kNegativeInfinity("-INF");
  static constexpr NumberText kZero("0");

  const bool negative = IsNegative(value);
  if (ExponentField(value) == kExponentField) {
    // A pattern with the integer bit clear counts as an infinity here.
    if (IsNaN(Classify(value))) return kNaN;
    return negative ? kNegativeInfinity : kInfinity;
  }
  std::optional<Decimal> decimal = WholeNumberDecimal(value);
  if (!decimal) decimal = GeneralDecimal(value);
  if (!decimal) return kZero;
  return WriteDecimal(negative, *decimal, format.DecimalSeparator());
}

}  // namespace calc
