// FormatNumber on any 10-byte pattern, with any separator.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "calc/extended.h"
#include "calc/format_number.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One separator byte, two bytes of sign and exponent and eight of significand make 11.
  if (size != 11) return -1;
  const calc::NumberFormat format = fuzz::FormatFromByte(data[0]);
  calc::Extended value;
  std::memcpy(&value.sign_exponent, data + 1, sizeof value.sign_exponent);
  std::memcpy(&value.significand, data + 3, sizeof value.significand);

  fuzz::Check(
      fuzz::IsWellFormedNumberText(calc::FormatNumber(value, format), format.DecimalSeparator()),
      "a written text is well formed");
  // For a value that is not normal this returns at once, so denormals, infinities, NaNs and
  // unsupported patterns are checked for their form alone.
  fuzz::CheckWritingIsStable(value, format);
  return 0;
}
