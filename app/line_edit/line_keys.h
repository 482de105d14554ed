// What a key does in a line edit, by the platform's key bindings.
#pragma once

#include <QKeyEvent>

#include "line_commands.h"

namespace shell {

struct LineKey {
  LineCommand command = LineCommand::kNone;
  bool select = false;  // a move that extends the selection
};

LineKey LineKeyFor(const QKeyEvent& event);

// Whether a key's text is typed into the line, as the platform's line edit
// takes it: a formatting character (ZWNJ, ZWJ, RLM) always, since some
// layouts type it with Ctrl and Shift; otherwise, without Ctrl alone or with
// Shift, a printable character, a private-use one or a surrogate pair.
bool IsTypedText(const QKeyEvent& event);

}  // namespace shell
