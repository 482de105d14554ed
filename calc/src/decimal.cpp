#include "decimal.h"

#include <bit>
#include <cstdint>

#include "argument_errors.h"
#include "eighteen_digits.h"
#include "power_of_ten.h"

namespace calc {
namespace {

constexpr auto kTenTo6 = static_cast<std::uint32_t>(kIntegerPowersOfTen[6]);
constexpr auto kTenTo7 = static_cast<std::uint32_t>(kIntegerPowersOfTen[7]);
constexpr auto kTenTo8 = static_cast<std::uint32_t>(kIntegerPowersOfTen[8]);

// Half-up on the 16th digit of the 18-digit string, not on the exact value:
// that digit is 5 or more where the three dropped digits are 500 or more.
// The first seven digits and the next eight are both divided out of the 18
// at once, rather than one after the other; rounding up then carries from
// the eight into the seven.
Decimal RoundToFifteenDigits(EighteenDigits value) {
  const std::uint64_t kept = value.digits / 1000;
  auto first = static_cast<std::uint32_t>(value.digits / kIntegerPowersOfTen[11]);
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

}  // namespace

// Unnormals (integer bit clear, exponent not zero) arise from no calculation;
// they are read by their value, significand * 2^(exponent - 16383 - 63), like
// every other pattern.
std::optional<Decimal> ScaledDecimal(Extended value) {
  const int exponent_field = ExponentField(value);
  if (exponent_field == kExponentField) {
    ThrowInvalidArgument("ScaledDecimal: an infinity or a NaN has no digits");
  }
  const std::uint64_t significand = value.significand;
  if (exponent_field == 0 || significand == 0) return std::nullopt;
  const int shift = std::countl_zero(significand);
  if (exponent_field - shift < 1) return std::nullopt;
  return RoundToFifteenDigits(
      ToEighteenDigits(significand << shift, exponent_field - shift - kExponentBias));
}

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
  int digits = DecimalExponentEstimate(64 - std::countl_zero(integer));
  if (integer >= kIntegerPowersOfTen[digits]) ++digits;
  const std::uint64_t fifteen = integer * kIntegerPowersOfTen[15 - digits];
  return Decimal{ToFifteenDigits(static_cast<std::uint32_t>(fifteen / kTenTo8),
                                 static_cast<std::uint32_t>(fifteen % kTenTo8)),
                 digits};
}

}  // namespace calc
