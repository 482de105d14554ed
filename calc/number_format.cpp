/*
 * Turns a locale's decimal point into the number format; the locale is set process-wide before its
 * separator is read.
 */
#include "calc/number_format.h"

#include <clocale>

namespace calc {

NumberFormat NumberFormatFromDecimalPoint(std::string_view decimal_point) {
  return decimal_point.size() == 1 ? NumberFormat(decimal_point.front()) : NumberFormat();
}

NumberFormat LoadNumberFormat() {
  std::setlocale(LC_ALL, "");
  return NumberFormatFromDecimalPoint(std::localeconv()->decimal_point);
}

}  // namespace calc
