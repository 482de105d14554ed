#include "calc/format_number.h"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>

#include "calc/extended.h"
#include "decimal.h"
#include "digit_characters.h"

namespace calc {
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
  if (!decimal) decimal = DecimalOf(value);
  if (!decimal) return kZero;
  return WriteDecimal(negative, *decimal, format.DecimalSeparator());
}

}  // namespace calc
