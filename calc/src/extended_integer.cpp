/*
 * Normalises an integer into an extended number; zero leaves first, since shifting by 64 would be
 * undefined.
 */
#include "extended_integer.h"

#include <bit>

namespace calc {

Extended FromUnsigned(std::uint64_t value) {
  if (value == 0) return Zero(false);
  const int shift = std::countl_zero(value);
  const int field = kExponentBias + kSignificandBits - 1 - shift;
  return {static_cast<std::uint16_t>(field), value << shift};
}

}  // namespace calc
