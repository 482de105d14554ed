// An unsigned 128-bit integer made of two 64-bit words, with the few
// operations the core needs. C++ has no such type on every CPU (GCC's own
// 128-bit integers exist on 64-bit targets only), and the core must give
// the same bits on all of them. Every operation is constexpr, so that tables
// of divisors can be worked out when compiling.
#pragma once

#include <compare>
#include <cstdint>

#include "argument_errors.h"

namespace calc {

struct UInt128 {
  constexpr UInt128() = default;
  constexpr explicit UInt128(std::uint64_t value) : low(value) {}
  constexpr UInt128(std::uint64_t high_word, std::uint64_t low_word)
      : high(high_word), low(low_word) {}

  // In this order, so that the comparison of the words is that of the values.
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  friend constexpr auto operator<=>(const UInt128&, const UInt128&) = default;
};

constexpr UInt128 operator|(UInt128 a, UInt128 b) { return {a.high | b.high, a.low | b.low}; }
constexpr UInt128 operator&(UInt128 a, UInt128 b) { return {a.high & b.high, a.low & b.low}; }

// Modulo 2^128, as for the built-in unsigned integers.
constexpr UInt128 operator+(UInt128 a, UInt128 b) {
  const std::uint64_t low = a.low + b.low;
  return {a.high + b.high + std::uint64_t{low < a.low}, low};
}
constexpr UInt128 operator-(UInt128 a, UInt128 b) {
  return {a.high - b.high - std::uint64_t{a.low < b.low}, a.low - b.low};
}

namespace uint128_detail {

constexpr void CheckShift(int shift) {
  if (shift < 0 || shift >= 128) ThrowOutOfRange("UInt128: a shift from 0 to 127");
}

}  // namespace uint128_detail

// For shifts from 0 to 127; others throw std::out_of_range. The bits that
// cross between the words move in two steps, so that a shift of 0 moves none
// without shifting a word by 64.
constexpr UInt128 operator<<(UInt128 x, int shift) {
  uint128_detail::CheckShift(shift);
  if (shift >= 64) return {x.low << (shift - 64), 0};
  return {x.high << shift | (x.low >> 1) >> (63 - shift), x.low << shift};
}
constexpr UInt128 operator>>(UInt128 x, int shift) {
  uint128_detail::CheckShift(shift);
  if (shift >= 64) return {0, x.high >> (shift - 64)};
  return {x.high >> shift, x.low >> shift | (x.high << 1) << (63 - shift)};
}

// The full product, from the products of 32-bit halves: no sum below can
// overflow, as (2^32 - 1)^2 + 2 (2^32 - 1) = 2^64 - 1.
constexpr UInt128 MultiplyWide(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kLowHalf = 0xFFFFFFFF;
  const std::uint64_t a_low = a & kLowHalf;
  const std::uint64_t a_high = a >> 32;
  const std::uint64_t b_low = b & kLowHalf;
  const std::uint64_t b_high = b >> 32;
  const std::uint64_t low = a_low * b_low;
  const std::uint64_t cross = a_high * b_low + (low >> 32);
  const std::uint64_t other_cross = a_low * b_high + (cross & kLowHalf);
  return {a_high * b_high + (cross >> 32) + (other_cross >> 32),
          other_cross << 32 | (low & kLowHalf)};
}

struct QuotientAndRemainder {
  std::uint64_t quotient;
  std::uint64_t remainder;
};

namespace uint128_detail {

// (top * 2^32 + digit) / divisor, for top below the divisor and digit below
// 2^32, so that the quotient lies below 2^32: the quotient estimated from the
// divisor's high half, then corrected down, at most twice since the divisor's
// top bit is set (Knuth, The Art of Computer Programming, 4.3.1, algorithm D).
constexpr QuotientAndRemainder DivideStep(std::uint64_t top, std::uint64_t digit,
                                          std::uint64_t divisor) {
  const std::uint64_t divisor_high = divisor >> 32;
  const std::uint64_t divisor_low = divisor & 0xFFFFFFFF;
  std::uint64_t quotient = top / divisor_high;
  std::uint64_t rest = top - quotient * divisor_high;
  // While quotient * divisor > top * 2^32 + digit, put in terms that fit in
  // 64 bits: the estimate is at most 2^32 + 1, and once rest reaches 2^32
  // the quotient is right.
  while (rest >> 32 == 0 && quotient * divisor_low > (rest << 32 | digit)) {
    --quotient;
    rest += divisor_high;
  }
  // Exact modulo 2^64, and the true remainder lies below the divisor.
  return {quotient, (top << 32 | digit) - quotient * divisor};
}

}  // namespace uint128_detail

// dividend / divisor for a divisor with its top bit set and a quotient below
// 2^64 (the dividend's high word below the divisor): long division in two
// digits of 32 bits. Throws std::invalid_argument for other operands.
constexpr QuotientAndRemainder DivideWide(UInt128 dividend, std::uint64_t divisor) {
  if (divisor >> 63 == 0 || dividend.high >= divisor) {
    ThrowInvalidArgument("DivideWide: the quotient does not fit 64 bits");
  }
  const auto [first, rest] = uint128_detail::DivideStep(dividend.high, dividend.low >> 32, divisor);
  const auto [second, remainder] =
      uint128_detail::DivideStep(rest, dividend.low & 0xFFFFFFFF, divisor);
  return {first << 32 | second, remainder};
}

// A divisor with its top bit set and its reciprocal, worked out once for the
// divisions by it that follow: each then takes two multiplications and two
// corrections where DivideWide takes two divisions (Moller and Granlund,
// "Improved division by invariant integers", 2011).
class IntegerDivisor {
 public:
  // Throws std::invalid_argument for a divisor without its top bit.
  constexpr explicit IntegerDivisor(std::uint64_t divisor)
      : divisor_(divisor), reciprocal_(ReciprocalOf(divisor)) {}

  constexpr std::uint64_t Value() const { return divisor_; }

  // DivideWide(dividend, Value()), with its check.
  constexpr QuotientAndRemainder Divide(UInt128 dividend) const {
    if (dividend.high >= divisor_) {
      ThrowInvalidArgument("IntegerDivisor: the quotient does not fit 64 bits");
    }
    const UInt128 estimate = MultiplyWide(reciprocal_, dividend.high) + dividend;
    std::uint64_t quotient = estimate.high + 1;
    std::uint64_t remainder = dividend.low - quotient * divisor_;
    if (remainder > estimate.low) {
      --quotient;
      remainder += divisor_;
    }
    if (remainder >= divisor_) {
      ++quotient;
      remainder -= divisor_;
    }
    return {quotient, remainder};
  }

 private:
  // floor((2^128 - 1) / d) - 2^64: the quotient of (2^128 - 1) - 2^64 d,
  // whose high word ~d lies below d.
  static constexpr std::uint64_t ReciprocalOf(std::uint64_t d) {
    return DivideWide(UInt128{~d, ~std::uint64_t{0}}, d).quotient;
  }

  std::uint64_t divisor_;
  std::uint64_t reciprocal_;
};

}  // namespace calc
