// The context menu of a line edit, in the user's language.
#pragma once

#include <QMenu>

namespace shell {

class TEdit;

// A new menu with the line's edits, each enabled when it can be done, with
// Qt's own texts and shortcuts for them, translated as Qt translates them.
// The caller owns the menu.
QMenu* NewLineMenu(TEdit& line);

}  // namespace shell
