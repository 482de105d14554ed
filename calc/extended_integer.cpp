#include "calc/extended_integer.h"

#include <bit>

#include "calc/extended_rounding.h"

namespace calc {
namespace {

Extended FromMagnitude(bool negative, std::uint64_t magnitude) {
  if (magnitude == 0) return Zero(negative);
  const int shift = std::countl_zero(magnitude);
  const int field = kExponentBias + kSignificandBits - 1 - shift;
  return {static_cast<std::uint16_t>((negative ? kSignBit : 0) | field), magnitude << shift};
}

}  // namespace

Extended FromUnsigned(std::uint64_t value) { return FromMagnitude(false, value); }

Extended FromInteger(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  return value < 0 ? FromMagnitude(true, 0 - bits) : FromMagnitude(false, bits);
}

namespace {

// The magnitude of a finite value rounded to an integer, nearest, ties to
// even; it fits 64 bits for every value below 2^64 and every one that
// needs rounding.
std::uint64_t RoundedMagnitude(Unpacked u) {
  if (u.exponent >= 0) return u.significand << u.exponent;
  // Below one half everything rounds to zero.
  if (u.exponent < -kSignificandBits) return 0;
  // In 64-bit words: the fraction is the significand's low shift bits, all of
  // them where the shift is 64.
  const int shift = -u.exponent;
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  const std::uint64_t fraction = u.significand & (half - 1 + half);
  std::uint64_t integer = shift == kSignificandBits ? 0 : u.significand >> shift;
  if (fraction > half || (fraction == half && (integer & 1) != 0)) ++integer;
  return integer;
}

}  // namespace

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
    case Encoding::kFinite:
      break;
  }
  const Unpacked u = Unpack(x);
  if (u.exponent >= 0) return x;
  return FromMagnitude(u.negative, RoundedMagnitude(u));
}

std::uint64_t RoundToUnsigned(Extended x) { return RoundedMagnitude(Unpack(x)); }

}  // namespace calc
