// The 80-bit extended number as a value of its own: sign, 15-bit biased
// exponent and 64-bit significand with an explicit integer bit. The core
// computes on it in integer code, so every CPU gives the same bits.
#pragma once

#include <cstdint>

namespace calc {

inline constexpr std::uint16_t kSignBit = 0x8000;
inline constexpr std::uint16_t kExponentField = 0x7FFF;
inline constexpr int kExponentBias = 16383;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

// The two fields as stored. Equality is identity of the bits, so -0 and +0
// differ.
struct Extended {
  std::uint16_t sign_exponent = 0;
  std::uint64_t significand = 0;

  friend constexpr bool operator==(const Extended&, const Extended&) = default;
};

inline constexpr Extended kPositiveInfinity{kExponentField, kIntegerBit};
// What an invalid operation yields.
inline constexpr Extended kDefaultNaN{kSignBit | kExponentField, kIntegerBit | kQuietBit};

constexpr bool IsNegative(Extended x) { return (x.sign_exponent & kSignBit) != 0; }
constexpr int ExponentField(Extended x) { return x.sign_exponent & kExponentField; }
constexpr Extended Negate(Extended x) {
  return {static_cast<std::uint16_t>(x.sign_exponent ^ kSignBit), x.significand};
}
constexpr Extended Abs(Extended x) {
  return {static_cast<std::uint16_t>(x.sign_exponent & kExponentField), x.significand};
}
// A NaN operand comes through an operation with its quiet bit set.
constexpr Extended Quieted(Extended nan) {
  return {nan.sign_exponent, nan.significand | kQuietBit};
}
constexpr Extended Zero(bool negative) { return {negative ? kSignBit : std::uint16_t{0}, 0}; }
constexpr Extended Infinity(bool negative) {
  return negative ? Negate(kPositiveInfinity) : kPositiveInfinity;
}

// The kinds of bit pattern, as the arithmetic treats them.
enum class Encoding {
  kZero,
  kNonZeroFinite,  // normal, denormal, or pseudo-denormal (exponent field 0, integer bit set)
  kInfinity,
  kQuietNaN,
  kSignalingNaN,
  kUnsupported,  // integer bit clear with a non-zero exponent field: unnormals, pseudo-zeros,
                 // pseudo-infinities and pseudo-NaNs, which no operation produces
};

constexpr Encoding Classify(Extended x) {
  const int field = ExponentField(x);
  const bool integer_bit = (x.significand & kIntegerBit) != 0;
  if (field == 0) return x.significand == 0 ? Encoding::kZero : Encoding::kNonZeroFinite;
  if (!integer_bit) return Encoding::kUnsupported;
  if (field != kExponentField) return Encoding::kNonZeroFinite;
  if ((x.significand << 1) == 0) return Encoding::kInfinity;
  return (x.significand & kQuietBit) != 0 ? Encoding::kQuietNaN : Encoding::kSignalingNaN;
}

// A normal number: integer bit set, exponent field neither 0 nor the
// largest. The arithmetic's usual case, and the only values whose fields
// need no second look.
constexpr bool IsNormal(Extended x) {
  const int field = ExponentField(x);
  return field != 0 && field != kExponentField && (x.significand & kIntegerBit) != 0;
}

constexpr bool IsNaN(Encoding e) {
  return e == Encoding::kQuietNaN || e == Encoding::kSignalingNaN;
}

}  // namespace calc
