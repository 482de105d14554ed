// Decimal digits as characters held in integers, so that writing a number
// makes them without a division per digit and stores them a word at a time.
// Inline: writing takes them for every number.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "argument_errors.h"
#include "uint128.h"

namespace calc {

// Up to 16 characters packed in one 128-bit integer: character i in bits 8i
// to 8i + 7, whatever the byte order of the machine.
using PackedCharacters = UInt128;

// Sixteen "0"s: the padding that the layouts of writing copy from.
inline constexpr PackedCharacters kPackedZeros{0x3030303030303030, 0x3030303030303030};

// The eight digits of a value below 10^8, leading zeros included, as the
// digits' values (not yet characters) in bytes 0 to 7. Each step splits
// every lane of the word in two at once: into halves of four digits, then
// quarters of two, then single digits, each division by 100 or 10 done as a
// multiplication that is exact for the lane's range (below 10^4 and below
// 100) and cannot carry into the next lane. A value of 10^8 or more throws
// std::out_of_range.
inline std::uint64_t EightDigitValues(std::uint32_t value) {
  if (value >= 100'000'000) ThrowOutOfRange("EightDigitValues: more than eight digits");
  const std::uint64_t halves = value / 10'000 | std::uint64_t{value % 10'000} << 32;
  const std::uint64_t hundreds = (halves * 5243 >> 19) & 0x0000007F'0000007F;
  const std::uint64_t quarters = hundreds | (halves - 100 * hundreds) << 16;
  const std::uint64_t tens = (quarters * 103 >> 10) & 0x000F000F'000F000F;
  return tens | (quarters - 10 * tens) << 8;
}

// The number of trailing zero digits in a word of digit values: the last
// digit sits in the highest byte.
inline int TrailingZeroDigits(std::uint64_t values) { return std::countl_zero(values) / 8; }

// Eight characters to text[0..7] in their order.
inline void StoreWord(std::uint64_t word, char* text) {
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  std::memcpy(text, &word, sizeof word);
}

// The 15 digits of a value from 10^14 up to 10^15, as characters 0 to 14
// (character 15 is a "0"), and how many of them are left once trailing zeros are
// dropped.
struct FifteenDigits {
  PackedCharacters packed;
  int count;
};

// The value is given as its first seven digits, from 10^6 up to 10^7, and
// its last eight, below 10^8; others throw std::out_of_range.
inline FifteenDigits ToFifteenDigits(std::uint32_t first_seven, std::uint32_t last_eight) {
  if (first_seven < 1'000'000 || first_seven >= 10'000'000 || last_eight >= 100'000'000) {
    ThrowOutOfRange("ToFifteenDigits: digits beyond seven and eight");
  }
  // The first word's byte 0 is the leading zero of a seven-digit value.
  const std::uint64_t first = EightDigitValues(first_seven);
  const std::uint64_t last = EightDigitValues(last_eight);
  const int zeros = last == 0 ? 8 + TrailingZeroDigits(first) : TrailingZeroDigits(last);
  const PackedCharacters values = (PackedCharacters{last} << 56) | PackedCharacters{first >> 8};
  return {values | kPackedZeros, 15 - zeros};
}

// Writes the 16 characters to text[0..15] in their order.
inline void StoreCharacters(PackedCharacters characters, char* text) {
  StoreWord(characters.low, text);
  StoreWord(characters.high, text + 8);
}

}  // namespace calc
