/*
 * Scales a finite non-negative number by a power of ten in at most three rounded operations. The
 * exponent's size is split into a part below 32, a multiple of 32 below 512 and a multiple of 512,
 * each looked up in a table of its own. One table entry serves both directions: a positive
 * exponent multiplies by its value, a negative one divides by it.
 */
#include "power_of_ten.h"

#include "argument_errors.h"
#include "extended_arithmetic.h"

namespace calc {
namespace {

// 10^(32 j); the entry for j = 0 is never combined.
constexpr Extended kPowersOfTenBy32[16] = {
    {0x3FFF, 0x8000000000000000},  // 10^0
    {0x4069, 0x9DC5ADA82B70B59E},  // 10^32
    {0x40D3, 0xC2781F49FFCFA6D5},  // 10^64
    {0x413D, 0xEFB3AB16C59B14A3},  // 10^96
    {0x41A8, 0x93BA47C980E98CE0},  // 10^128
    {0x4212, 0xB616A12B7FE617AA},  // 10^160
    {0x427C, 0xE070F78D3927556B},  // 10^192
    {0x42E7, 0x8A5296FFE33CC930},  // 10^224
    {0x4351, 0xAA7EEBFB9DF9DE8E},  // 10^256
    {0x43BB, 0xD226FC195C6A2F8C},  // 10^288
    {0x4426, 0x81842F29F2CCE376},  // 10^320
    {0x4490, 0x9FA42700DB900AD2},  // 10^352
    {0x44FA, 0xC4C5E310AEF8AA17},  // 10^384
    {0x4564, 0xF28A9C07E9B09C59},  // 10^416
    {0x45CF, 0x957A4AE1EBF7F3D4},  // 10^448
    {0x4639, 0xB83ED8DC0795A262},  // 10^480
};

// 10^(512 j); the entry for j = 0 is never combined.
constexpr Extended kPowersOfTenBy512[10] = {
    {0x3FFF, 0x8000000000000000},  // 10^0
    {0x46A3, 0xE319A0AEA60E91C7},  // 10^512
    {0x4D48, 0xC976758681750C17},  // 10^1024
    {0x53ED, 0xB2B8353B3993A7E4},  // 10^1536
    {0x5A92, 0x9E8B3B5DC53D5DE5},  // 10^2048
    {0x6137, 0x8CA554C020A1F0A6},  // 10^2560
    {0x67DB, 0xF9895D25D88B5A8B},  // 10^3072
    {0x6E80, 0xDD5DC8A2BF27F3F8},  // 10^3584
    {0x7525, 0xC46052028A20979B},  // 10^4096
    {0x7BCA, 0xAE3511626ED559F0},  // 10^4608
};

constexpr auto kPowersOfTenBy32Divisors = DivisorsOf(kPowersOfTenBy32);
constexpr auto kPowersOfTenBy512Divisors = DivisorsOf(kPowersOfTenBy512);

}  // namespace

Extended ScaleByPowerOfTen(Extended magnitude, std::int64_t exponent) {
  const Encoding kind = Classify(magnitude);
  if (IsNegative(magnitude) || (kind != Encoding::kZero && kind != Encoding::kNonZeroFinite)) {
    ThrowInvalidArgument("ScaleByPowerOfTen: not a finite non-negative magnitude");
  }
  if (exponent == 0) return magnitude;
  const bool divide = exponent < 0;
  // Negated as an unsigned number, because the lowest 64-bit integer has no positive counterpart
  // and negating it as signed would overflow.
  const std::uint64_t a = divide ? 0 - static_cast<std::uint64_t>(exponent) : exponent;
  // Scaling down this far gives zero, while scaling up throws, even for a zero magnitude.
  if (a >= kScaleLimit) {
    if (divide) return Zero(false);
    ThrowOutOfRange("ScaleByPowerOfTen: a positive exponent beyond the table");
  }

  const auto combine = [&](const ExtendedDivisor& power) {
    magnitude = divide ? Divide(magnitude, power) : Multiply(magnitude, power.Value());
  };
  // Below 5120, so a size_t holds it on 32-bit CPUs too.
  const auto k = static_cast<std::size_t>(a);
  // For an exponent of -1000, k is 1000 and the magnitude is divided by 10^8, 10^480 and 10^512 in
  // turn. Each step rounds, so another order could change the last bit.
  combine(kSmallPowerOfTenDivisors[k % 32]);
  if ((k / 32) % 16 != 0) combine(kPowersOfTenBy32Divisors[(k / 32) % 16]);
  if (k / 512 != 0) combine(kPowersOfTenBy512Divisors[k / 512]);
  return magnitude;
}

}  // namespace calc
