#include "calc/number_format.h"

#include <clocale>

namespace calc {

NumberFormat NumberFormatFromDecimalPoint(std::string_view decimal_point) {
  return decimal_point.size() == 1 ? NumberFormat(decimal_point.front()) : NumberFormat();
}

NumberFormat LoadNumberFormat() {
  // The separator is all it needs; the other categories stay as the program
  // set them.
  std::setlocale(LC_NUMERIC, "");
  return NumberFormatFromDecimalPoint(std::localeconv()->decimal_point);
}

}  // namespace calc
