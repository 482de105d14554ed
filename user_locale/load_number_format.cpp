#include "user_locale/load_number_format.h"

#include <clocale>

namespace user_locale {

calc::NumberFormat LoadNumberFormat() {
  // The separator is all it needs; the other categories stay as the program
  // set them.
  std::setlocale(LC_NUMERIC, "");
  return calc::NumberFormatFromDecimalPoint(std::localeconv()->decimal_point);
}

}  // namespace user_locale
