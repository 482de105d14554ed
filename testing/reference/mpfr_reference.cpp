/*
 * Computes one operation or comparison of extended numbers with MPFR. Each call first sets the
 * exponent range, which is MPFR's own state and not part of a number, then loads both operands
 * through Set. An operation's result passes through mpfr_subnormalize and is unpacked by Get. Set
 * and Get throw where a conversion would lose bits, so rounding happens only in the operation and
 * in mpfr_subnormalize.
 */
#include "mpfr_reference.h"

#include <gmp.h>
#include <mpfr.h>

#include <bit>
#include <cstdint>
#include <stdexcept>

namespace calc::reference {
namespace {

constexpr int kPrecision = 64;
// MPFR's exponents belong to significands in [1/2, 1): the smallest denormal
// 2^-16445 has exponent -16444, the largest finite number exponent 16384.
constexpr mpfr_exp_t kMinExponent = -16444;
constexpr mpfr_exp_t kMaxExponent = 16384;
// The exponent of the last significand bit of the smallest normal numbers.
constexpr long kLowestExponent = 1 - kExponentBias - 63;

// Owns one mpfr_t from init to clear, also when Set or Get throws. Copying is deleted because an
// mpfr_t points to its digits, and two copies would both free them.
class Number {
 public:
  Number() { mpfr_init2(value_, kPrecision); }
  ~Number() { mpfr_clear(value_); }
  Number(const Number&) = delete;
  Number& operator=(const Number&) = delete;

  mpfr_ptr get() { return value_; }

 private:
  mpfr_t value_;
};

// Has to run before the operands are loaded, since MPFR applies the current range to every result
// it rounds.
void SetRange() {
  if (mpfr_set_emin(kMinExponent) != 0 || mpfr_set_emax(kMaxExponent) != 0) {
    throw std::runtime_error("MPFR cannot take the extended exponent range");
  }
}

// Takes a zero or a finite number only. Zero goes separately because an integer significand of 0
// could not carry the sign of -0.
void Set(mpfr_ptr target, Extended x) {
  if (Classify(x) == Encoding::kZero) {
    mpfr_set_zero(target, IsNegative(x) ? -1 : 1);
    return;
  }
  const int field = ExponentField(x);
  // Field 0 has the same scale as field 1, hence the replacement. Field 16383 gives 16383 - 1 -
  // 16445 = -63, so a significand of 2^63 stands for 1.
  const long exponent = (field == 0 ? 1 : field) - 1 + kLowestExponent;
  // Through GMP's integer: an unsigned long has 32 bits on 32-bit CPUs.
  mpz_t significand;
  mpz_init(significand);
  mpz_import(significand, 1, -1, sizeof x.significand, 0, 0, &x.significand);
  const int inexact = mpfr_set_z_2exp(target, significand, exponent, MPFR_RNDN);
  // The integer is freed before the check, so that the throw does not leak it.
  mpz_clear(significand);
  if (inexact != 0) throw std::logic_error("an extended number that MPFR does not hold exactly");
  if (IsNegative(x)) mpfr_neg(target, target, MPFR_RNDN);
}

Extended Get(mpfr_srcptr value) {
  if (mpfr_nan_p(value)) return kDefaultNaN;
  const bool negative = mpfr_signbit(value) != 0;
  if (mpfr_inf_p(value)) return Infinity(negative);
  if (mpfr_zero_p(value)) return Zero(negative);

  mpz_t integer;
  mpz_init(integer);
  long exponent = mpfr_get_z_2exp(integer, value);
  // The integer comes with the value's sign, which is already kept in negative; the fields need
  // the magnitude.
  mpz_abs(integer, integer);
  std::uint64_t significand = 0;
  if (mpz_sizeinbase(integer, 2) > 64) throw std::logic_error("more than 64 significand bits");
  mpz_export(&significand, nullptr, -1, sizeof significand, 0, 0, integer);
  mpz_clear(integer);

  // significand * 2^exponent, as the two fields.
  const int shift = std::countl_zero(significand);
  // Moves the leading bit to bit 63, as a normal number has it, and lowers the exponent to keep
  // the value.
  significand <<= shift;
  exponent -= shift;
  long field = exponent + 63 + kExponentBias;
  if (field >= kExponentField) throw std::logic_error("beyond the extended range");
  if (field < 1) {
    // Below field 1 the significand shifts right until the exponent fits. The smallest denormal,
    // 2^-16445, arrives as 2^63 with field -62: a shift of 63 leaves 1, and the 63 bits dropped
    // are all zero. The test against 64 comes first because a 64-bit shift that wide is undefined.
    const long denormal_shift = 1 - field;
    if (denormal_shift >= 64 || (significand & ((std::uint64_t{1} << denormal_shift) - 1)) != 0) {
      throw std::logic_error("a denormal with more bits than its precision");
    }
    significand >>= denormal_shift;
    field = 0;
  }
  return {static_cast<std::uint16_t>((negative ? kSignBit : 0) | field), significand};
}

}  // namespace

Extended MpfrResult(Operation operation, Extended a, Extended b) {
  SetRange();
  Number x, y, result;
  Set(x.get(), a);
  // Loaded for the two roundings as well, which do not use it, so b must be zero or finite there
  // too.
  Set(y.get(), b);
  int ternary = 0;
  switch (operation) {
    case Operation::kAdd:
      ternary = mpfr_add(result.get(), x.get(), y.get(), MPFR_RNDN);
      break;
    case Operation::kSubtract:
      ternary = mpfr_sub(result.get(), x.get(), y.get(), MPFR_RNDN);
      break;
    case Operation::kMultiply:
      ternary = mpfr_mul(result.get(), x.get(), y.get(), MPFR_RNDN);
      break;
    case Operation::kDivide:
    case Operation::kDivideByDivisor:
      ternary = mpfr_div(result.get(), x.get(), y.get(), MPFR_RNDN);
      break;
    case Operation::kRoundToInteger:
    case Operation::kRoundToUnsigned:
      ternary = mpfr_rint(result.get(), x.get(), MPFR_RNDN);
      break;
  }
  // The ternary value tells which way the operation has already rounded. With it, a denormal
  // result is rounded as if once from the exact value; without it, a result that only looks like a
  // tie could go the wrong way.
  mpfr_subnormalize(result.get(), ternary, MPFR_RNDN);
  const Extended value = Get(result.get());
  return operation == Operation::kRoundToUnsigned ? UnsignedResult(value) : value;
}

std::partial_ordering MpfrCompare(Extended a, Extended b) {
  SetRange();
  Number x, y;
  Set(x.get(), a);
  Set(y.get(), b);
  // mpfr_cmp gives a negative, zero or positive int, which the comparison with 0 turns into an
  // ordering. It treats -0 and +0 as equal.
  return mpfr_cmp(x.get(), y.get()) <=> 0;
}

}  // namespace calc::reference
