// An error's message as the program shows it, in the error box and in the
// start-up report alike.
#pragma once

#include <string>
#include <string_view>

namespace shell {

// The message with "." appended when its last byte sorts after "." (a letter
// or a digit, a non-ASCII byte); one ending in ".", "!", ")", ",", "-", a
// space or a control character, and an empty one, stay as they are.
std::string ErrorDisplayText(std::string_view message);

}  // namespace shell
