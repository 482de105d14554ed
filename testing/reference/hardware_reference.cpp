#include "hardware_reference.h"

#include <cfenv>
#include <cmath>

#include "extended_long_double.h"

namespace calc::reference {
namespace {

// Precision 64 bits, round to nearest, all six exceptions masked.
constexpr unsigned short kReferenceControlWord = 0x037F;

// Holds the unit in the reference mode and puts the caller's back.
class ReferenceMode {
 public:
  ReferenceMode() {
    std::fegetenv(&saved_);
    std::fenv_t environment = saved_;
    environment.__control_word = kReferenceControlWord;
    std::fesetenv(&environment);
  }
  ~ReferenceMode() { std::fesetenv(&saved_); }
  ReferenceMode(const ReferenceMode&) = delete;
  ReferenceMode& operator=(const ReferenceMode&) = delete;

 private:
  std::fenv_t saved_;
};

// Out of line, so that the arithmetic is not moved across the mode change.
[[gnu::noinline]] long double Compute(Operation operation, long double x, long double y) {
  switch (operation) {
    case Operation::kAdd:
      return x + y;
    case Operation::kSubtract:
      return x - y;
    case Operation::kMultiply:
      return x * y;
    case Operation::kDivide:
    case Operation::kDivideByDivisor:
      return x / y;
    case Operation::kRoundToInteger:
    case Operation::kRoundToUnsigned:
      return __builtin_rintl(x);
  }
  return 0;
}

[[gnu::noinline]] std::partial_ordering Order(long double x, long double y) {
  if (x < y) return std::partial_ordering::less;
  if (x > y) return std::partial_ordering::greater;
  if (x == y) return std::partial_ordering::equivalent;
  return std::partial_ordering::unordered;
}

}  // namespace

Extended HardwareResult(Operation operation, Extended a, Extended b) {
  const ReferenceMode mode;
  const Extended value = FromLongDouble(Compute(operation, ToLongDouble(a), ToLongDouble(b)));
  return operation == Operation::kRoundToUnsigned ? UnsignedResult(value) : value;
}

std::partial_ordering HardwareCompare(Extended a, Extended b) {
  const ReferenceMode mode;
  return Order(ToLongDouble(a), ToLongDouble(b));
}

Extended HardwareFromInteger(std::int64_t value) {
  return FromLongDouble(static_cast<long double>(value));
}

}  // namespace calc::reference
