// The default error display: a modal box for an error that escaped a handler.
#pragma once

#include <QString>

#include <exception>

namespace shell {

// Captioned with the given title: the message with its period, the stop icon
// and one OK button, modal for the whole program. Afterwards the window that
// was active is active again.
void ShowErrorBox(const QString& caption, const std::exception& error);

}  // namespace shell
