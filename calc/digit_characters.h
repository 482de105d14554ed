// Decimal digits as characters held in integers, so that writing a number
// makes them without a division per digit and stores them a word at a time.
#pragma once

#include <cstdint>

#include "calc/extended_rounding.h"

namespace calc {

// Up to 16 characters in one integer: character i in bits 8i to 8i + 7,
// whatever the byte order of the machine.
using Characters = UInt128;

// "0" in every place: the padding that the layouts of writing copy from.
inline constexpr Characters kZeroCharacters =
    (Characters{0x3030303030303030} << 64) | 0x3030303030303030;

// The 15 digits of a value from 10^14 up to 10^15, in places 0 to 14 (place
// 15 holds a "0"), and how many of them are left once trailing zeros are
// dropped.
struct FifteenDigits {
  Characters characters;
  int count;
};
FifteenDigits ToFifteenDigits(std::uint64_t value);

// Writes the 16 characters to text[0..15] in their order.
void StoreCharacters(Characters characters, char* text);

}  // namespace calc
