// Writing an extended number as the text of the output line.
#pragma once

#include "calc/extended.h"
#include "calc/number_format.h"
#include "calc/number_text.h"

namespace calc {

// The general form with 15 significant digits: plain notation for magnitudes
// from 0.0001 up to 10^15 after rounding, otherwise scientific ("1.5E-6",
// "1E20"); no plus sign, no trailing zeros, no thousands separators. The
// digits come from an 18-digit string rounded half-up at its 16th digit.
// Zero, -0 and every denormal are written "0"; infinities "INF" and "-INF";
// NaNs "NAN". Defined for every bit pattern.
NumberText FormatNumber(Extended value, NumberFormat format);

}  // namespace calc
