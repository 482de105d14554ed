#include "operand_generator.h"

#include <algorithm>

namespace calc {
namespace {

Extended Make(bool negative, int field, std::uint64_t significand) {
  return {static_cast<std::uint16_t>((negative ? kSignBit : 0) | field), significand};
}

}  // namespace

// With the integer bit set.
std::uint64_t OperandGenerator::Significand() {
  switch (Below(5)) {
    case 0:  // a few leading bits: exact sums and products, ties
      return kIntegerBit | (Bits() & ~(~std::uint64_t{0} >> Below(64)));
    case 1:  // ones that carry into the next binade when rounded up
      return ~std::uint64_t{0} << Below(8);
    case 2:  // just above a power of two
      return kIntegerBit | (Bits() >> (1 + Below(63)));
    default:
      return kIntegerBit | Bits();
  }
}

Extended OperandGenerator::Finite() {
  const bool negative = (Bits() & 1) != 0;
  switch (Below(16)) {
    case 0:
      return Make(negative, 0, 0);
    case 1:
    case 2:  // denormals
      return Make(negative, 0, Significand() >> (1 + Below(63)));
    case 3:  // pseudo-denormals
      return Make(negative, 0, Significand());
    case 4:
    case 5:  // the overflow edge
      return Make(negative, kExponentField - 1 - static_cast<int>(Below(70)), Significand());
    case 6:
    case 7:  // the smallest normals
      return Make(negative, 1 + static_cast<int>(Below(70)), Significand());
    case 8:
    case 9:
    case 10:  // around 1, where rounding to an integer matters
      return Make(negative, kExponentBias - 4 + static_cast<int>(Below(72)), Significand());
    default:
      return Make(negative, 1 + static_cast<int>(Below(kExponentField - 1)), Significand());
  }
}

// A neighbour of x: the same or an adjacent binade, a significand a few
// units away, either sign.
Extended OperandGenerator::Near(Extended x) {
  const int field =
      std::clamp(ExponentField(x) + static_cast<int>(Below(5)) - 2, 0, kExponentField - 1);
  std::uint64_t significand = Below(4) == 0 ? x.significand : x.significand + Below(9) - 4;
  if (field != 0) significand |= kIntegerBit;
  return Make((Bits() & 1) != 0, field, significand);
}

std::pair<Extended, Extended> OperandGenerator::FinitePair() {
  const Extended first = Finite();
  return {first, Below(2) == 0 ? Near(first) : Finite()};
}

Extended OperandGenerator::AnyPattern() {
  const bool negative = (Bits() & 1) != 0;
  switch (Below(7)) {
    case 0:
      return Make(negative, kExponentField, Bits());  // NaNs, infinities, pseudo-NaNs
    case 1:
      return Make(negative, kExponentField, kIntegerBit);
    case 2:  // a few NaNs, so that two operands often share a significand
      return Make(negative, kExponentField, kIntegerBit | std::uint64_t{Below(4)} << 61 | 1);
    case 3:
      return Make(negative, static_cast<int>(Below(kExponentField)), Bits() >> 1);  // unnormals
    default:
      return Finite();
  }
}

}  // namespace calc
