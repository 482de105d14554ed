// An error's message as duocalc shows it: in the window's error box and its
// start-up report, and in the page's error box, which has the text from the
// page's module. A library of its own, so that the window's shell takes it
// without the calculation's core, and the module with it.
#pragma once

#include <string>
#include <string_view>

namespace error_text {

// The message with "." appended when its last byte sorts after "." (a letter
// or a digit, a non-ASCII byte); one ending in ".", "!", ")", ",", "-", a
// space or a control character, and an empty one, stay as they are.
std::string ErrorDisplayText(std::string_view message);

}  // namespace error_text
