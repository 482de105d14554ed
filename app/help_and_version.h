// duocalc --help and --version, answered without a window, so that they work
// where no display is.
#pragma once

#include <optional>
#include <span>

// Prints the usage or the version on standard output when the first of the
// two options among the arguments (the program's name left out) asks for it,
// and gives the exit status: 0, or 1 when the text could not be written.
// Nothing when neither is given: every other argument is Qt's or ignored.
std::optional<int> AnswerHelpOrVersion(std::span<const char* const> arguments);
