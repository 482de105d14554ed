// FormatNumber on any 10-byte pattern, with any separator.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "calc/extended.h"
#include "calc/format_number.h"
#include "fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size != 11) return -1;
  const calc::NumberFormat format = fuzz::FormatFromByte(data[0]);
  calc::ExtendedBits bits;
  std::memcpy(&bits.sign_exponent, data + 1, sizeof bits.sign_exponent);
  std::memcpy(&bits.significand, data + 3, sizeof bits.significand);

  const long double value = calc::FromBits(bits);
  fuzz::Check(
      fuzz::IsWellFormedNumberText(calc::FormatNumber(value, format), format.DecimalSeparator()),
      "a written text is well formed");
  fuzz::CheckWritingIsStable(value, format);
  return 0;
}
