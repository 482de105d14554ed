#include "extended_arithmetic.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "argument_errors.h"
#include "extended_rounding.h"

namespace calc {
namespace {

// The usual case, which needs no look at special encodings: neither operand
// zero, denormal, infinite, NaN or unsupported.
bool BothNormal(Extended a, Extended b) { return IsNormal(a) && IsNormal(b); }

// The result where an operand is a NaN or unsupported, or nothing.
std::optional<Extended> SpecialOperandResult(Extended a, Encoding a_kind, Extended b,
                                             Encoding b_kind) {
  if (a_kind == Encoding::kUnsupported || b_kind == Encoding::kUnsupported) return kDefaultNaN;
  const bool a_nan = IsNaN(a_kind);
  const bool b_nan = IsNaN(b_kind);
  if (!a_nan && !b_nan) return std::nullopt;
  if (a_nan && b_nan && a_kind != b_kind) return Quieted(a_kind == Encoding::kQuietNaN ? a : b);
  if (a_nan && b_nan && a.significand != b.significand) {
    return Quieted(a.significand > b.significand ? a : b);
  }
  if (a_nan && b_nan) return Quieted(IsNegative(a) ? b : a);
  return Quieted(a_nan ? a : b);
}

Extended Sum(Extended a, Extended b, bool subtract) {
  if (!BothNormal(a, b)) {
    const Encoding a_kind = Classify(a);
    const Encoding b_kind = Classify(b);
    if (const auto special = SpecialOperandResult(a, a_kind, b, b_kind)) return *special;
    if (a_kind == Encoding::kInfinity || b_kind == Encoding::kInfinity) {
      if (subtract) b = Negate(b);
      if (a_kind == b_kind && IsNegative(a) != IsNegative(b)) return kDefaultNaN;
      return a_kind == Encoding::kInfinity ? a : b;
    }
  }
  if (subtract) b = Negate(b);

  Unpacked larger = Unpack(a);
  Unpacked smaller = Unpack(b);
  if (std::pair(larger.exponent, larger.significand) <
      std::pair(smaller.exponent, smaller.significand)) {
    std::swap(larger, smaller);
  }
  // 63 bits of room below the larger operand keep every bit that can decide
  // the rounding; what the smaller one loses beyond them is jammed into bit 0.
  const UInt128 high = UInt128{larger.significand} << 63;
  const UInt128 low =
      ShiftRightJamming(UInt128{smaller.significand} << 63, larger.exponent - smaller.exponent);
  const bool same_sign = larger.negative == smaller.negative;
  const UInt128 magnitude = same_sign ? high + low : high - low;
  // An exact zero is -0 only when both operands are -0.
  if (magnitude == UInt128{}) return Zero(same_sign && larger.negative);
  return RoundAndPack(larger.negative, larger.exponent - 63, magnitude);
}

}  // namespace

Extended Add(Extended a, Extended b) { return Sum(a, b, false); }

Extended Subtract(Extended a, Extended b) { return Sum(a, b, true); }

Extended Multiply(Extended a, Extended b) {
  const bool negative = IsNegative(a) != IsNegative(b);
  if (!BothNormal(a, b)) {
    const Encoding a_kind = Classify(a);
    const Encoding b_kind = Classify(b);
    if (const auto special = SpecialOperandResult(a, a_kind, b, b_kind)) return *special;
    if (a_kind == Encoding::kInfinity || b_kind == Encoding::kInfinity) {
      if (a_kind == Encoding::kZero || b_kind == Encoding::kZero) return kDefaultNaN;
      return Infinity(negative);
    }
    if (a_kind == Encoding::kZero || b_kind == Encoding::kZero) return Zero(negative);
  }

  return MultiplyFinite(negative, Unpack(a), Unpack(b));
}

namespace {

// a / b where one of the two is not a normal number, or nothing where both
// are. Always inline: as a call, its optional result would go through
// memory and be read back wider than it was stored, which stalls the
// division behind it.
[[gnu::always_inline]] inline std::optional<Extended> SpecialQuotient(Extended a, Extended b) {
  if (BothNormal(a, b)) return std::nullopt;
  const bool negative = IsNegative(a) != IsNegative(b);
  const Encoding a_kind = Classify(a);
  const Encoding b_kind = Classify(b);
  if (const auto special = SpecialOperandResult(a, a_kind, b, b_kind)) return *special;
  if (a_kind == Encoding::kInfinity) {
    return b_kind == Encoding::kInfinity ? kDefaultNaN : Infinity(negative);
  }
  if (b_kind == Encoding::kInfinity) return Zero(negative);
  if (b_kind == Encoding::kZero) {
    return a_kind == Encoding::kZero ? kDefaultNaN : Infinity(negative);
  }
  if (a_kind == Encoding::kZero) return Zero(negative);
  return std::nullopt;  // denormals: normalised below
}

// The dividend shifted so that the quotient of the significands has exactly
// 64 bits, and so that its high word lies below the divisor; and the
// exponent of the quotient's 128 bits, its rounding bits included.
struct ShiftedDividend {
  UInt128 dividend;
  int exponent;
};

ShiftedDividend Shifted(Unpacked x, Unpacked y) {
  const int shift = x.significand < y.significand ? 64 : 63;
  return {UInt128{x.significand} << shift, x.exponent - y.exponent - shift - 64};
}

// The quotient rounded, from the integer quotient and remainder of the
// shifted significands by the divisor's: the remainder gives the half bit
// and whether anything lies below it.
Extended RoundedQuotient(bool negative, int exponent, std::uint64_t divisor,
                         QuotientAndRemainder division) {
  const auto [quotient, remainder] = division;
  // remainder / d against one half, as remainder against d - remainder.
  const std::uint64_t rest = divisor - remainder;
  const bool half = remainder >= rest;
  const bool below_half = half ? remainder != rest : remainder != 0;
  const UInt128 magnitude{quotient, std::uint64_t{half} << 63 | std::uint64_t{below_half}};
  return RoundAndPack(negative, exponent, magnitude);
}

}  // namespace

Extended Divide(Extended a, const ExtendedDivisor& divisor) {
  const Extended b = divisor.Value();
  if (const std::optional<Extended> special = SpecialQuotient(a, b)) return *special;
  return DivideNormalised(IsNegative(a) != IsNegative(b), Normalised(Unpack(a)), divisor);
}

Extended Divide(Extended a, Extended b) {
  if (const std::optional<Extended> special = SpecialQuotient(a, b)) return *special;
  const Unpacked x = Normalised(Unpack(a));
  const Unpacked y = Normalised(Unpack(b));
  // For a divisor used once, one 128-by-64 division costs less than working
  // out its reciprocal, which takes a division of its own.
  // Two values of the format: the quotient's exponent lies far inside the limit.
  const auto [dividend, exponent] = Shifted(x, y);
  return RoundedQuotient(IsNegative(a) != IsNegative(b), exponent, y.significand,
                         DivideWide(dividend, y.significand));
}

Extended DivideNormalised(bool negative, Unpacked x, const ExtendedDivisor& divisor) {
  CheckExponent(x.exponent, "DivideNormalised: an exponent beyond the limit");
  if ((x.significand & kIntegerBit) == 0 || !divisor.IsNonZeroFinite()) {
    ThrowInvalidArgument("DivideNormalised: a dividend or divisor out of its range");
  }
  const Unpacked y = divisor.Magnitude();
  const auto [dividend, exponent] = Shifted(x, y);
  return RoundedQuotient(negative, WithinExponentLimit(exponent), y.significand,
                         divisor.Significand().Divide(dividend));
}

}  // namespace calc
