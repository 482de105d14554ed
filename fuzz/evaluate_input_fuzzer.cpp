// EvaluateInput on any bytes with any separator but NUL.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/errors.h"
#include "calc/evaluate_input.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte is the separator, so an empty input has none to give. One byte is enough and
  // leaves an empty text.
  if (size < 1) return -1;
  const calc::NumberFormat format = fuzz::FormatFromByte(data[0]);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const bool has_operator = text.find_first_of("+-*/") != std::string_view::npos;

  // Any other error escapes, and libFuzzer reports the uncaught exception.
  try {
    const std::optional<calc::NumberText> output = calc::EvaluateInput(text, format);
    // This holds in one direction only: "12" must give no output, while a text with one of the
    // four characters may give a result or nothing, as the minus in "1E-5" need not be an
    // operator.
    fuzz::Check(has_operator || !output, "a text without an operator changes nothing");
    // IsWellFormedNumberText accepts "INF", "-INF" and "NAN", so they are excluded here by name: a
    // calculation that would end in one has to raise a fault instead.
    if (output) {
      fuzz::Check(fuzz::IsWellFormedNumberText(*output, format.DecimalSeparator()) &&
                      *output != "INF" && *output != "-INF" && *output != "NAN",
                  "a result is a finite number's text");
    }
  } catch (const calc::EMathError& error) {
    const std::string_view kind = error.ClassName();
    fuzz::Check(kind == "EZeroDivide" || kind == "EInvalidOp" || kind == "EOverflow",
                "only the three arithmetic faults arise");
    fuzz::Check(text.find_first_of("+-*/") != std::string_view::npos, "a fault needs an operator");
  }
  return 0;
}
