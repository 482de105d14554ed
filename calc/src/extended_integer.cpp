#include "extended_integer.h"

#include <bit>

#include "extended_rounding.h"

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

}  // namespace calc
