// Operands for checking the arithmetic against its references: random ones
// across the whole range, and ones aimed at the hard cases.
#pragma once

#include <cstdint>
#include <random>
#include <utility>

#include "calc/extended.h"

namespace calc {

class OperandGenerator {
 public:
  explicit OperandGenerator(std::uint64_t seed) : random_(seed) {}

  // Zeros, denormals, pseudo-denormals and normals, with significands
  // that make ties, carries and exact results likely, and exponents near
  // the ends of the range as often as in the middle. The second operand is
  // often close to the first (cancellation), or far from it.
  std::pair<Extended, Extended> FinitePair();

  // Any bit pattern, with infinities, NaNs and unsupported patterns often.
  Extended AnyPattern();

 private:
  std::uint64_t Bits() { return random_(); }
  unsigned Below(unsigned n) { return static_cast<unsigned>(random_() % n); }

  std::uint64_t Significand();
  Extended Finite();
  Extended Near(Extended x);

  std::mt19937_64 random_;
};

}  // namespace calc
