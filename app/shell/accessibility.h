// How assistive technology sees the shell's windows where Qt's own guess from
// the widgets falls short.
#pragma once

namespace shell {

// Gives every form the role of a frame named by its title, the lines text
// that is one run of attributes, a hidden notification the role of a
// notification, and the stop icon of the error boxes a name. Call once, after
// the QApplication exists and before any window is made.
void InstallAccessibility();

}  // namespace shell
