/*
 * Takes a one-character decimal point as the separator; any other length, empty included, gives
 * the default NumberFormat.
 */
#include "calc/number_format.h"

namespace calc {

NumberFormat NumberFormatFromDecimalPoint(std::string_view decimal_point) {
  return decimal_point.size() == 1 ? NumberFormat(decimal_point.front()) : NumberFormat();
}

}  // namespace calc
