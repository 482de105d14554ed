// ParseNumber on any text with any separator but NUL, under a caller's
// floating-point state of the input's choosing.
#include <cfenv>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/parse_number.h"
#include "caller_modes.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return -1;
  const calc::NumberFormat format = fuzz::FormatFromByte(data[0]);
  // The second byte picks the mode by remainder: with five modes, byte 7 gives index 2, rounding
  // up at 53-bit precision.
  const auto& caller =
      calc::caller_modes::kCallerModes[data[1] % std::size(calc::caller_modes::kCallerModes)];
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

  calc::caller_modes::Enter(caller);
  // The state is captured after Enter and again right after the call, with nothing else in
  // between, so a difference can only come from TryParseNumber.
  const calc::caller_modes::FloatingPointState before = calc::caller_modes::CurrentState();
  const std::optional<calc::Extended> value = calc::TryParseNumber(text, format);
  const calc::caller_modes::FloatingPointState after = calc::caller_modes::CurrentState();
  // Some of the modes round differently or unmask faults, so the default environment returns
  // before any other work. The calls below, ParseNumber included, all run in it.
  std::fesetenv(FE_DFL_ENV);
  fuzz::Check(before == after, "reading leaves the caller's mode and flags");

  try {
    const calc::Extended thrown_value = calc::ParseNumber(text, format);
    // The two functions have to agree in both directions: a returned number needs an equal value
    // here, and an exception needs an empty one below.
    fuzz::Check(value && *value == thrown_value, "ParseNumber returns what TryParseNumber gives");
  } catch (const calc::EConvertError& error) {
    fuzz::Check(!value, "ParseNumber raises only where TryParseNumber gives nothing");
    fuzz::Check(
        error.Message() == "'" + std::string(text) + "' is not a valid floating point value",
        "the message quotes the text exactly");
  }
  // A rejected text has been checked in full by now; the remaining properties need a number.
  if (!value) return 0;

  const calc::Encoding kind = calc::Classify(*value);
  fuzz::Check(kind == calc::Encoding::kZero || kind == calc::Encoding::kNonZeroFinite,
              "reading yields a zero or a finite number");
  // Two blanks go in front and one behind, so "1" is read again as "  1 " and must give the same
  // bits.
  const std::optional<calc::Extended> with_blanks =
      calc::TryParseNumber("  " + std::string(text) + " ", format);
  fuzz::Check(with_blanks && *with_blanks == *value, "blanks around a number keep its value");
  fuzz::CheckWritingIsStable(*value, format);
  return 0;
}
