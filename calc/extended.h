// The 80-bit extended format in which duocalc computes, and its bit fields.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>

namespace calc {

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384 &&
                  std::numeric_limits<long double>::min_exponent == -16381,
              "duocalc computes in the 80-bit extended format: it needs a compiler and target "
              "whose long double is that format (GCC or Clang on x86-64 or x86)");

inline constexpr std::uint16_t kSignBit = 0x8000;
inline constexpr std::uint16_t kExponentField = 0x7FFF;
inline constexpr int kExponentBias = 16383;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

// The two fields of an extended number as stored: sign and biased exponent,
// and the 64-bit significand with its explicit integer bit.
struct ExtendedBits {
  std::uint16_t sign_exponent = 0;
  std::uint64_t significand = 0;

  friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

// Little-endian layout: significand in bytes 0-7, sign and exponent in 8-9.
inline ExtendedBits ToBits(long double value) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &value, sizeof value);
  ExtendedBits bits;
  std::memcpy(&bits.significand, bytes, sizeof bits.significand);
  std::memcpy(&bits.sign_exponent, bytes + sizeof bits.significand, sizeof bits.sign_exponent);
  return bits;
}

inline long double FromBits(ExtendedBits bits) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &bits.significand, sizeof bits.significand);
  std::memcpy(bytes + sizeof bits.significand, &bits.sign_exponent, sizeof bits.sign_exponent);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

}  // namespace calc
