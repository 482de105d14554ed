// The number format that reading and writing numbers share.
#pragma once

#include <string_view>

namespace calc {

// The decimal separator: one byte, never NUL, so that the end of a text is
// never taken for a separator.
class NumberFormat {
 public:
  constexpr NumberFormat() = default;
  // A NUL separator falls back to ".".
  constexpr explicit NumberFormat(char decimal_separator)
      : decimal_separator_(decimal_separator == '\0' ? '.' : decimal_separator) {}

  constexpr char DecimalSeparator() const { return decimal_separator_; }

  friend constexpr bool operator==(NumberFormat, NumberFormat) = default;

 private:
  char decimal_separator_ = '.';
};

// The format for a locale's decimal point text: a one-byte separator is taken
// as it is; an empty one or one of several bytes (a non-ASCII character in
// UTF-8, say) gives ".".
NumberFormat NumberFormatFromDecimalPoint(std::string_view decimal_point);

}  // namespace calc
