/*
 * Orders extended numbers and converts or rounds them to integers by working on their fields,
 * without floating-point arithmetic here. Signed cases are reduced to magnitudes: FromInteger and
 * RoundToInteger hand a non-negative value to the unsigned functions and put the sign back through
 * WithSign. Compare settles unordered operands, zeros and differing signs first, then compares
 * magnitudes.
 */
#include "order_and_integers.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "extended_integer.h"

namespace calc::reference {

std::partial_ordering Compare(Extended a, Extended b) {
  const Encoding a_kind = Classify(a);
  const Encoding b_kind = Classify(b);
  if (IsNaN(a_kind) || IsNaN(b_kind) || a_kind == Encoding::kUnsupported ||
      b_kind == Encoding::kUnsupported) {
    return std::partial_ordering::unordered;
  }
  // Has to precede the sign test, which would put -0 below +0.
  if (a_kind == Encoding::kZero && b_kind == Encoding::kZero) {
    return std::partial_ordering::equivalent;
  }
  if (IsNegative(a) != IsNegative(b)) {
    const bool a_below = a_kind == Encoding::kZero ? !IsNegative(b) : IsNegative(a);
    return a_below ? std::partial_ordering::less : std::partial_ordering::greater;
  }
  // Denormals and pseudo-denormals order by their significand beside the
  // smallest normal numbers, and zeros below them.
  const auto magnitude = [](Extended x) {
    // The pair compares the exponent first and the significand only when exponents are equal.
    // Raising field 0 to 1 gives both the scale they share.
    return std::pair(std::max(ExponentField(x), 1), x.significand);
  };
  const auto order = magnitude(a) <=> magnitude(b);
  // Between negative numbers the larger magnitude is the lower value: for -2 and -1 the magnitudes
  // order as greater, and comparing 0 with that reverses it to less.
  return IsNegative(a) ? 0 <=> order : order;
}

namespace {

Extended WithSign(bool negative, Extended magnitude) {
  return negative ? Negate(magnitude) : magnitude;
}

}  // namespace

Extended FromInteger(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  // The negation is done in unsigned arithmetic, where it wraps: the lowest value, -2^63, becomes
  // 2^63, which a signed negation could not hold.
  return WithSign(value < 0, FromUnsigned(value < 0 ? 0 - bits : bits));
}

Extended RoundToInteger(Extended x) {
  switch (Classify(x)) {
    case Encoding::kUnsupported:
      return kDefaultNaN;
    case Encoding::kQuietNaN:
    case Encoding::kSignalingNaN:
      return Quieted(x);
    case Encoding::kZero:
    case Encoding::kInfinity:
      return x;
    case Encoding::kNonZeroFinite:
      break;
  }
  // From 2^63 on every extended number is an integer.
  if (ExponentField(x) - kExponentBias >= 63) return x;
  // The magnitude is below 2^63 here, so its rounded integer fits in 64 bits and the optional
  // holds a value. The sign is put back last: -2.5 becomes 2 and then -2, and -0.25 becomes 0 and
  // then -0.
  return WithSign(IsNegative(x), FromUnsigned(RoundToUnsigned(Abs(x)).value()));
}

}  // namespace calc::reference
