/*
 * Converts an extended number to and from its fixed form of 21 characters. Writing pads each field
 * with zeros to its full width, and reading accepts that width alone, so a written text reads back
 * to the same bits.
 */
#include "answers/bits_text.h"

#include <charconv>
#include <cstdint>

namespace answers {
namespace {

constexpr std::size_t kFieldDigits = 4;
constexpr std::size_t kSignificandDigits = 16;

template <typename Unsigned>
void WriteHex(Unsigned value, std::size_t digits, std::string& text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // From the highest digit down: 4 digits shift by 12, 8, 4 and 0. The test comes before the
  // decrement, so the unsigned index ends the loop at 0.
  for (std::size_t i = digits; i-- > 0;) text += kDigits[(value >> (4 * i)) & 0xF];
}

// All of the text as hexadecimal digits: from_chars alone would stop at the
// first byte that is not one and give the digits before it.
template <typename Unsigned>
bool ReadHex(std::string_view text, Unsigned& value) {
  for (const char c : text) {
    const bool hex = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    if (!hex) return false;
  }
  // An empty text passes the loop and fails here, as from_chars finds no digits in it.
  return std::from_chars(text.data(), text.data() + text.size(), value, 16).ec == std::errc{};
}

}  // namespace

std::string WriteBitsText(calc::Extended bits) {
  std::string text;
  WriteHex(bits.sign_exponent, kFieldDigits, text);
  text += ' ';
  WriteHex(bits.significand, kSignificandDigits, text);
  return text;
}

std::variant<calc::Extended, std::string> ReadBitsText(std::string_view line) {
  // The size is tested first, so that the character at index 4 exists.
  if (line.size() != kFieldDigits + 1 + kSignificandDigits || line[kFieldDigits] != ' ') {
    return "expected SSSS MMMMMMMMMMMMMMMM (4 and 16 hexadecimal digits)";
  }
  calc::Extended bits;
  if (!ReadHex(line.substr(0, kFieldDigits), bits.sign_exponent) ||
      !ReadHex(line.substr(kFieldDigits + 1), bits.significand)) {
    return "not a hexadecimal digit";
  }
  return bits;
}

}  // namespace answers
