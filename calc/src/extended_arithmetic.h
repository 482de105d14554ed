// The four operations on extended numbers, each rounded once
// to nearest, ties to even, at 64 bits, with gradual underflow and overflow to
// infinity: what the x87 unit gives at full precision with every exception
// masked, for every bit pattern.
//
// Special operands, as that unit treats them:
// - an unsupported pattern (Encoding::kUnsupported) makes the operation
//   invalid;
// - a NaN operand comes through quieted; of two NaNs, a quiet one beats a
//   signalling one, otherwise the larger significand wins, and of two equal
//   significands the positive one;
// - an invalid operation (inf - inf, 0 * inf, 0 / 0, inf / inf) gives
//   kDefaultNaN;
// - a non-zero finite number divided by zero gives an infinity.
// Callers that must fault (EvaluateInput) test the operands and the result.
#pragma once

#include <cstdint>

#include "calc/extended.h"
#include "extended_rounding.h"
#include "uint128.h"

namespace calc {

Extended Add(Extended a, Extended b);
Extended Subtract(Extended a, Extended b);
Extended Multiply(Extended a, Extended b);

// A divisor with the reciprocal of its significand worked out beforehand, so
// that dividing by it takes multiplications only: for the constants that
// reading and writing divide by again and again.
class ExtendedDivisor {
 public:
  constexpr ExtendedDivisor() : ExtendedDivisor(Extended{}) {}
  constexpr explicit ExtendedDivisor(Extended value)
      : value_(value),
        non_zero_finite_(Classify(value) == Encoding::kNonZeroFinite),
        normalised_(NormalisedMagnitude(value)),
        significand_(normalised_.significand) {}

  constexpr Extended Value() const { return value_; }
  constexpr bool IsNonZeroFinite() const { return non_zero_finite_; }
  // For a finite value, its magnitude with the leading zeros of its
  // significand shifted out.
  constexpr Unpacked Magnitude() const { return normalised_; }
  constexpr const IntegerDivisor& Significand() const { return significand_; }

 private:
  // A zero significand never reaches a division: the integer bit stands in.
  static constexpr Unpacked NormalisedMagnitude(Extended value) {
    if (value.significand == 0) return {false, 0, kIntegerBit};
    return Normalised(Unpack(Abs(value)));
  }

  Extended value_;
  bool non_zero_finite_;
  Unpacked normalised_;
  IntegerDivisor significand_;
};

Extended Divide(Extended a, const ExtendedDivisor& b);
Extended Divide(Extended a, Extended b);

// The rounded product of two non-zero finite magnitudes, denormals included:
// what Multiply computes once the special operands are ruled out, for callers
// that know their operands are such numbers and skip the checks. Each
// operand's exponent may reach kExponentLimit, and a product beyond the
// format's range is zero or infinity, wherever it lies. A zero significand
// throws std::invalid_argument (from RoundAndPack), an operand's exponent
// beyond kExponentLimit std::out_of_range.
inline Extended MultiplyFinite(bool negative, Unpacked x, Unpacked y) {
  CheckExponent(x.exponent, "MultiplyFinite: an exponent beyond the limit");
  CheckExponent(y.exponent, "MultiplyFinite: an exponent beyond the limit");
  return RoundAndPack(negative, WithinExponentLimit(x.exponent + y.exponent),
                      MultiplyWide(x.significand, y.significand));
}

// The rounded quotient of a normalised magnitude (integer bit set) by a
// non-zero finite divisor: what Divide computes once the special operands are
// ruled out and the dividend is normalised. The dividend's exponent may
// reach kExponentLimit, and a quotient beyond the format's range is zero or
// infinity, wherever it lies. Other operands throw std::invalid_argument, a
// dividend's exponent beyond kExponentLimit std::out_of_range.
Extended DivideNormalised(bool negative, Unpacked x, const ExtendedDivisor& divisor);

}  // namespace calc
