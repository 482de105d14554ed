// ParseNumber on any text with any separator but NUL, under a caller's
// floating-point state of the input's choosing.
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/parse_number.h"
#include "fuzz/fuzz_checks.h"

namespace {

// Caller states: control word and x87 exception flags.
struct CallerState {
  unsigned short control_word;
  unsigned short flags;
};
constexpr CallerState kCallerStates[] = {
    {0x037F, 0x0000}, {0x037F, 0x003F}, {0x0A7F, 0x0000}, {0x0772, 0x0000}, {0x0C7F, 0x0020}};

std::fenv_t EnterState(const CallerState& state) {
  std::fenv_t environment;
  std::fegetenv(&environment);
  environment.__control_word = state.control_word;
  environment.__status_word =
      static_cast<unsigned short>((environment.__status_word & ~0x80FF) | state.flags);
  std::fesetenv(&environment);
  std::fegetenv(&environment);
  return environment;
}

bool SameState(const std::fenv_t& a, const std::fenv_t& b) {
  return a.__control_word == b.__control_word &&
         (a.__status_word & 0x80FF) == (b.__status_word & 0x80FF) && a.__mxcsr == b.__mxcsr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return -1;
  const calc::NumberFormat format = fuzz::FormatFromByte(data[0]);
  const CallerState& caller = kCallerStates[data[1] % std::size(kCallerStates)];
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

  const std::fenv_t before = EnterState(caller);
  const std::optional<long double> value = calc::TryParseNumber(text, format);
  std::fenv_t after;
  std::fegetenv(&after);
  std::fesetenv(FE_DFL_ENV);
  fuzz::Check(SameState(before, after), "reading leaves the caller's mode and flags");

  try {
    const long double thrown_value = calc::ParseNumber(text, format);
    fuzz::Check(value && calc::ToBits(*value) == calc::ToBits(thrown_value),
                "ParseNumber returns what TryParseNumber gives");
  } catch (const calc::EConvertError& error) {
    fuzz::Check(!value, "ParseNumber raises only where TryParseNumber gives nothing");
    fuzz::Check(
        error.Message() == "'" + std::string(text) + "' is not a valid floating point value",
        "the message quotes the text exactly");
  }
  if (!value) return 0;

  fuzz::Check(std::isfinite(*value), "reading never yields an infinity or a NaN");
  const std::optional<long double> with_blanks =
      calc::TryParseNumber("  " + std::string(text) + " ", format);
  fuzz::Check(with_blanks && calc::ToBits(*with_blanks) == calc::ToBits(*value),
              "blanks around a number keep its value");
  fuzz::CheckWritingIsStable(*value, format);
  return 0;
}
