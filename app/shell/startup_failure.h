// An error while the main window is made: reported, and the program ends.
#pragma once

#include <exception>
#include <string>

namespace shell {

// "Exception CLASS in module MODULE at ADDRESS.\r\nMESSAGE.\r\n" for the
// error, the message given its period as the error box gives it
// (ErrorDisplayText).
std::string StartupFailureText(const std::exception& error, const std::string& module,
                               const void* address);

// Shows the text in a box captioned "Application Error", or writes it to
// stderr where no box can be shown; returns the exit code, 1.
int ReportStartupFailure(const std::exception& error);

}  // namespace shell
