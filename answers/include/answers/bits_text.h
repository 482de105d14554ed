// Extended numbers as "SSSS MMMMMMMMMMMMMMMM": the sign-and-exponent field in
// 4 hexadecimal digits, a space, the significand in 16.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "calc/extended.h"

namespace answers {

// Uppercase digits: 1 is "3FFF 8000000000000000".
std::string WriteBitsText(calc::Extended bits);

// The bits of a line in that form (digits in either case), or a short reason
// why the line is not.
std::variant<calc::Extended, std::string> ReadBitsText(std::string_view line);

}  // namespace answers
