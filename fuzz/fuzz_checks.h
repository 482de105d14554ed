// Properties the fuzz targets check, shared between them. A failed check
// aborts, which libFuzzer reports as a finding with its input.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "calc/extended.h"
#include "calc/number_format.h"

namespace fuzz {

inline void Check(bool holds, const char* property) {
  if (!holds) {
    std::fprintf(stderr, "property violated: %s\n", property);
    std::abort();
  }
}

// The first byte of an input chooses the separator; NUL never is one.
inline calc::NumberFormat FormatFromByte(unsigned char byte) {
  return calc::NumberFormat(byte == 0 ? '.' : static_cast<char>(byte));
}

// Whether the separator can be confused with the other characters of a
// number, so that a written text need not read back.
inline bool SeparatorIsAmbiguous(char separator) {
  return std::string_view("0123456789+-Ee ").find(separator) != std::string_view::npos;
}

// A text FormatNumber may write: at most 23 bytes; "INF", "-INF" or "NAN";
// or an optional "-", digits with at most one separator between them, no
// trailing zeros after the separator, then optionally "E", an optional "-"
// and digits without a leading zero. Never "-0".
bool IsWellFormedNumberText(std::string_view text, char separator);

// For a normal value: the written text, read back and written again, is the
// same text, unless it reads back below the normal range (the smallest normal
// numbers are written with 15 digits that read as a denormal).
void CheckWritingIsStable(calc::Extended value, calc::NumberFormat format);

}  // namespace fuzz
