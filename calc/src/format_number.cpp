#include "calc/format_number.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "calc/extended.h"
#include "decimal.h"
#include "digit_characters.h"
#include "write_number.h"

namespace calc {
namespace {

// Scientific notation is used for decimal exponents outside this range, the
// exponent E being such that the magnitude is 0.d1d2... * 10^E.
constexpr int kLowestPlainExponent = -3;
constexpr int kHighestPlainExponent = 15;

// Builds a text in the room it is given. The digits go in 16 at a time,
// whatever their count; no block starts past character 16 (a sign, 14 digits
// and the separator come first at most), so 32 characters of room hold them
// all.
class TextWriter {
 public:
  explicit TextWriter(NumberText::Room room) : room_(room) {}

  void Put(char c) { room_[length_++] = c; }
  void Put(std::string_view text) {
    std::memcpy(End(), text.data(), text.size());
    length_ += text.size();
  }
  // The first count characters.
  void Put(PackedCharacters characters, int count) {
    StoreCharacters(characters, End());
    length_ += static_cast<std::size_t>(count);
  }
  void PutInteger(int value) {
    length_ = static_cast<std::size_t>(
        std::to_chars(End(), room_.data() + room_.size(), value).ptr - room_.data());
  }

  std::size_t Length() const { return length_; }

 private:
  char* End() { return room_.data() + length_; }

  NumberText::Room room_;
  std::size_t length_ = 0;
};

// The characters from the index-th on.
PackedCharacters CharactersFrom(PackedCharacters characters, int index) {
  return characters >> (8 * index);
}

char FirstCharacter(PackedCharacters characters) {
  return static_cast<char>(characters.low & 0xFF);
}

void WriteDecimal(bool negative, const Decimal& decimal, char separator, TextWriter& text) {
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
}

}  // namespace

std::size_t WriteNumber(Extended value, NumberFormat format, NumberText::Room room) {
  TextWriter text(room);
  const bool negative = IsNegative(value);
  if (ExponentField(value) == kExponentField) {
    // A pattern with the integer bit clear counts as an infinity here.
    if (IsNaN(Classify(value))) {
      text.Put("NAN");
    } else {
      text.Put(negative ? "-INF" : "INF");
    }
    return text.Length();
  }
  std::optional<Decimal> decimal = WholeNumberDecimal(value);
  if (!decimal) decimal = ScaledDecimal(value);
  if (decimal) {
    WriteDecimal(negative, *decimal, format.DecimalSeparator(), text);
  } else {
    text.Put('0');
  }
  return text.Length();
}

NumberText FormatNumber(Extended value, NumberFormat format) {
  return NumberText([&](NumberText::Room room) { return WriteNumber(value, format, room); });
}

}  // namespace calc
