// Writing a number into storage that the caller gives.
#pragma once

#include <cstddef>

#include "calc/extended.h"
#include "calc/number_format.h"
#include "calc/number_text.h"

namespace calc {

// FormatNumber's text, written into the room: its length. The one way of
// writing, so that a caller holding a NumberText of its own (an evaluation's
// result, say) has the text made in place rather than copied there.
std::size_t WriteNumber(Extended value, NumberFormat format, NumberText::Room room);

}  // namespace calc
