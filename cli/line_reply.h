// What duocalc-eval prints for one line of its input.
#pragma once

#include <string>
#include <string_view>

#include "calc/number_format.h"
#include "cli/options.h"

namespace cli {

// The reply line, without its line break.
std::string ReplyTo(Mode mode, std::string_view line, calc::NumberFormat format);

}  // namespace cli
