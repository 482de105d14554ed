// How the core's values print in test failures: extended numbers as their
// two fields, so that a reader can check them against the arithmetic, and
// written numbers as their text.
#pragma once

#include <ostream>

#include "calc/extended.h"
#include "calc/number_text.h"

namespace calc {

void PrintTo(const Extended& bits, std::ostream* out);
void PrintTo(const NumberText& text, std::ostream* out);

}  // namespace calc
