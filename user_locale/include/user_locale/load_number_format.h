// The number format of the user's locale, for the programs: the core itself
// takes a format and never reads the locale.
#pragma once

#include "calc/number_format.h"

namespace user_locale {

// Switches the C locale's numeric category to the user's
// (setlocale(LC_NUMERIC, ""), which heeds LC_ALL, LC_NUMERIC and LANG) and
// reads its decimal point. Never fails: an unknown locale leaves the current
// one, whose separator is then used.
calc::NumberFormat LoadNumberFormat();

}  // namespace user_locale
