// Scaling by powers of ten, shared by reading and writing numbers so that both
// round in the same steps.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "argument_errors.h"
#include "calc/extended.h"
#include "extended_arithmetic.h"

namespace calc {

// The size of a decimal exponent from which scaling has no table step: a
// negative one gives zero, whatever the magnitude, and a positive one is
// refused.
inline constexpr std::uint64_t kScaleLimit = 5120;

// magnitude (finite, sign bit clear) times 10^exponent, combined with P(a mod 32), then
// P(32 ((a div 32) mod 16)), then P(512 (a div 512)) where a = |exponent|
// and P(k) is 10^k rounded once to extended precision: multiplying for a
// positive exponent, dividing for a negative one, each step rounded to
// nearest. A negative exponent of kScaleLimit or more in size
// gives +0, so a text's digits are cut by its decimal exponent alone, however
// many they are; a positive one throws std::out_of_range. A negative
// magnitude (-0 included), an infinity, a NaN or an unsupported pattern
// throws std::invalid_argument.
Extended ScaleByPowerOfTen(Extended magnitude, std::int64_t exponent);

// 10^0 to 10^19: every power of ten that 64 bits hold, for the steps that
// work on decimal digits as integers.
inline constexpr auto kIntegerPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// floor(n * log10(2)), or one off it: the decimal exponent of 2^n to within
// one, which its callers correct. 19728 / 2^16 lies just below log10(2), so
// the estimate is exact or one low for a positive n, exact or one high for a
// negative one, while n lies within kDecimalEstimateLimit in size; beyond, it
// throws std::out_of_range.
inline constexpr int kDecimalEstimateLimit = 1 << 16;

constexpr int DecimalExponentEstimate(int binary_exponent) {
  if (binary_exponent < -kDecimalEstimateLimit || binary_exponent > kDecimalEstimateLimit) {
    ThrowOutOfRange("DecimalExponentEstimate: an exponent beyond the limit");
  }
  return (binary_exponent * 19728) >> 16;
}

// Below this size a decimal exponent is one table step.
inline constexpr int kSmallPowerLimit = 32;

// P(k) for k below 32, here rather than with the larger steps so that the
// one-step scaling below can be inline. Each constant is 10^k rounded once to
// the nearest extended value, ties to even, written as its two fields: the
// exponent field of 10^k is 0x3FFF + floor(log2(10^k)).
inline constexpr Extended kSmallPowersOfTen[32] = {
    {0x3FFF, 0x8000000000000000},  // 10^0
    {0x4002, 0xA000000000000000},  // 10^1
    {0x4005, 0xC800000000000000},  // 10^2
    {0x4008, 0xFA00000000000000},  // 10^3
    {0x400C, 0x9C40000000000000},  // 10^4
    {0x400F, 0xC350000000000000},  // 10^5
    {0x4012, 0xF424000000000000},  // 10^6
    {0x4016, 0x9896800000000000},  // 10^7
    {0x4019, 0xBEBC200000000000},  // 10^8
    {0x401C, 0xEE6B280000000000},  // 10^9
    {0x4020, 0x9502F90000000000},  // 10^10
    {0x4023, 0xBA43B74000000000},  // 10^11
    {0x4026, 0xE8D4A51000000000},  // 10^12
    {0x402A, 0x9184E72A00000000},  // 10^13
    {0x402D, 0xB5E620F480000000},  // 10^14
    {0x4030, 0xE35FA931A0000000},  // 10^15
    {0x4034, 0x8E1BC9BF04000000},  // 10^16
    {0x4037, 0xB1A2BC2EC5000000},  // 10^17
    {0x403A, 0xDE0B6B3A76400000},  // 10^18
    {0x403E, 0x8AC7230489E80000},  // 10^19
    {0x4041, 0xAD78EBC5AC620000},  // 10^20
    {0x4044, 0xD8D726B7177A8000},  // 10^21
    {0x4048, 0x878678326EAC9000},  // 10^22
    {0x404B, 0xA968163F0A57B400},  // 10^23
    {0x404E, 0xD3C21BCECCEDA100},  // 10^24
    {0x4052, 0x84595161401484A0},  // 10^25
    {0x4055, 0xA56FA5B99019A5C8},  // 10^26
    {0x4058, 0xCECB8F27F4200F3A},  // 10^27
    {0x405C, 0x813F3978F8940984},  // 10^28
    {0x405F, 0xA18F07D736B90BE5},  // 10^29
    {0x4062, 0xC9F2C9CD04674EDF},  // 10^30
    {0x4065, 0xFC6F7C4045812296},  // 10^31
};

// The constants with their reciprocals, worked out when compiling.
template <std::size_t N>
constexpr std::array<ExtendedDivisor, N> DivisorsOf(const Extended (&powers)[N]) {
  std::array<ExtendedDivisor, N> divisors;
  for (std::size_t i = 0; i < N; ++i) divisors[i] = ExtendedDivisor(powers[i]);
  return divisors;
}

inline constexpr auto kSmallPowerOfTenDivisors = DivisorsOf(kSmallPowersOfTen);

// ScaleByPowerOfTen for the magnitude of a normal number (IsNormalMagnitude,
// whatever its sign) and an exponent of at most kSmallPowerLimit - 1 in size:
// one rounded multiply or divide by P(|exponent|), straight on the
// significand. Reading and writing take it for most numbers, hence inline.
// The sign of the result is the magnitude's. Other exponents throw
// std::out_of_range, other magnitudes std::invalid_argument.
inline Extended ScaleBySmallPowerOfTen(Unpacked magnitude, int exponent) {
  if (exponent <= -kSmallPowerLimit || exponent >= kSmallPowerLimit) {
    ThrowOutOfRange("ScaleBySmallPowerOfTen: an exponent beyond one step");
  }
  if (!IsNormalMagnitude(magnitude)) {
    ThrowInvalidArgument("ScaleBySmallPowerOfTen: not the magnitude of a normal number");
  }
  // P(0) is 1, so the magnitude is the result as it stands: a whole number
  // being read takes no rounding step.
  if (exponent == 0) return PackNormal(magnitude);
  const ExtendedDivisor& power = kSmallPowerOfTenDivisors[exponent < 0 ? -exponent : exponent];
  const Unpacked factor = Unpack(power.Value());
  if (exponent >= 0) return MultiplyFinite(magnitude.negative, magnitude, factor);
  return DivideNormalised(magnitude.negative, magnitude, power);
}

}  // namespace calc
