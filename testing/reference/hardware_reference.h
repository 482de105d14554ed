// The x87 unit itself as a reference, on x86 only: long double at 64-bit
// precision, round to nearest, every exception masked, set explicitly for
// each operation.
#pragma once

#if !defined(__x86_64__) && !defined(__i386__)
#error "the hardware reference is the x87 unit: include this on x86 only"
#endif

#include <compare>
#include <cstdint>

#include "calc/extended.h"
#include "operation.h"

namespace calc::reference {

// For every bit pattern of the operands; the two roundings take a alone.
Extended HardwareResult(Operation operation, Extended a, Extended b);
std::partial_ordering HardwareCompare(Extended a, Extended b);
Extended HardwareFromInteger(std::int64_t value);

}  // namespace calc::reference
