// Extended numbers in tests are written as their two fields, so that a reader
// can check them against the arithmetic.
#pragma once

#include <ostream>

#include "calc/extended.h"

namespace calc {

void PrintTo(const Extended& bits, std::ostream* out);

}  // namespace calc
