// The value type's arithmetic on any two operands against MPFR and, on x86,
// the x87 unit: one byte choosing the operation, then each operand as 10
// bytes, significand first, least significant byte first.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "fuzz_checks.h"
#include "mpfr_reference.h"
#include "operation.h"
#include "order_and_integers.h"
#if defined(DUOCALC_HARDWARE_REFERENCE)
#include "hardware_reference.h"
#endif

namespace {

// Assembles the number by shifts instead of copying memory, so a given input means the same
// operand whatever the CPU's byte order. The bytes 00 00 00 00 00 00 00 80 FF 3F give significand
// 2^63 and sign_exponent 0x3FFF, which is 1.
calc::Extended ReadOperand(const std::uint8_t* bytes) {
  calc::Extended x;
  for (int i = 7; i >= 0; --i) x.significand = (x.significand << 8) | bytes[i];
  x.sign_exponent = static_cast<std::uint16_t>(bytes[8] | bytes[9] << 8);
  return x;
}

bool IsZeroOrFinite(calc::Extended x) {
  const calc::Encoding kind = calc::Classify(x);
  return kind == calc::Encoding::kZero || kind == calc::Encoding::kNonZeroFinite;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One choosing byte and two operands of 10 bytes make 21. Returning -1 tells libFuzzer to keep
  // the input out of its corpus.
  if (size != 21) return -1;
  using calc::reference::kOperations;
  // The remainder keeps the index inside the table for every byte: with seven operations, byte 9
  // picks index 2, kMultiply.
  const calc::reference::Operation operation = kOperations[data[0] % std::size(kOperations)];
  const calc::Extended a = ReadOperand(data + 1);
  const calc::Extended b = ReadOperand(data + 11);
  const calc::Extended result = calc::reference::Apply(operation, a, b);

  // The MPFR reference takes only zeros and finite numbers, so an operand that is a NaN, an
  // infinity or an unsupported pattern skips these two checks.
  if (IsZeroOrFinite(a) && IsZeroOrFinite(b)) {
    fuzz::Check(result == calc::reference::MpfrResult(operation, a, b), "the result MPFR gives");
    fuzz::Check(calc::reference::Compare(a, b) == calc::reference::MpfrCompare(a, b),
                "the order MPFR gives");
  }
#if defined(DUOCALC_HARDWARE_REFERENCE)
  fuzz::Check(result == calc::reference::HardwareResult(operation, a, b),
              "the result the x87 unit gives");
  fuzz::Check(calc::reference::Compare(a, b) == calc::reference::HardwareCompare(a, b),
              "the order the x87 unit gives");
#endif
  return 0;
}
