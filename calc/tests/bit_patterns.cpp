/*
 * Prints an extended number as its two fields in fixed-width hexadecimal and a written number in
 * quotes, for GoogleTest's failure messages.
 */
#include "bit_patterns.h"

#include <iomanip>

namespace calc {

void PrintTo(const Extended& bits, std::ostream* out) {
  const auto flags = out->flags();
  *out << std::hex << std::uppercase << std::setfill('0') << "{0x" << std::setw(4)
       << bits.sign_exponent << ", 0x" << std::setw(16) << bits.significand << "}";
  out->flags(flags);
}

void PrintTo(const NumberText& text, std::ostream* out) { *out << '"' << text.View() << '"'; }

}  // namespace calc
