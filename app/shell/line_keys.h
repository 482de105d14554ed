// What a key does in a line edit, by the platform's key bindings.
#pragma once

#include <QKeyEvent>

namespace shell {

enum class LineCommand {
  kNone,  // not the line's key: it goes on to the window
  kType,  // the key's text
  kUndo,
  kRedo,
  kCut,
  kCopy,
  kPaste,
  kSelectAll,
  kDeleteBackward,
  kDeleteForward,
  kDeleteWordBackward,
  kDeleteWordForward,
  kDeleteToEnd,
  kDeleteLine,
  kPreviousCharacter,
  kNextCharacter,
  kPreviousWord,
  kNextWord,
  kStart,
  kEnd,
};

struct LineKey {
  LineCommand command = LineCommand::kNone;
  bool select = false;  // a move that extends the selection
};

LineKey LineKeyFor(const QKeyEvent& event);

}  // namespace shell
