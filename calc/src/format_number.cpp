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

// Builds a text in a buffer of its own. The digits go in 16 at a time,
// whatever their count; no block starts past character 16 (a sign, 14 digits
// and the separator come first at most), so 32 characters of room hold them
// all.
class TextWriter {
 public:
  void Put(char c) { characters_[length_++] = c; }
  // The first count characters.
  void Put(PackedCharacters characters, int count) {
    StoreCharacters(characters, End());
    length_ += count;
  }
  void PutInteger(int value) {
    length_ =
        static_cast<int>(std::to_chars(End(), std::end(characters_), value).ptr - characters_);
  }

  NumberText Text() const { return NumberText({characters_, static_cast<std::size_t>(length_)}); }

 private:
  char* End() { return characters_ + length_; }

  char characters_[32];
  int length_ = 0;
};

// The characters from the index-th on.
PackedCharacters CharactersFrom(PackedCharacters characters, int index) {
  return characters >> (8 * index);
}

char FirstCharacter(PackedCharacters characters) {
  return static_cast<char>(characters.low & 0xFF);
}

NumberText WriteDecimal(bool negative, const Decimal& decimal, char separator) {
  TextWriter text;
  if (negative) text.Put('-');
  const PackedCharacters digits = decimal.digits.packed;
  const int count = decimal.digits.count;
  const int exponent = decimal.exponent;

  if (exponent > kHighestPlainExponent || exponent < kLowestPlainExponent) {
    text.Put(FirstCharacter(digits));
    if (count > 1) {
      text.Put(separator);
      text.Put(CharactersFrom(digits, 1), count - 1);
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
      text.Put(CharactersFrom(digits, exponent), count - exponent);
    }
  }
  return text.Text();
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
  if (!decimal) decimal = ScaledDecimal(value);
  if (!decimal) return kZero;
  return WriteDecimal(negative, *decimal, format.DecimalSeparator());
}

}  // namespace calc
