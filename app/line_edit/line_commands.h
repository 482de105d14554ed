// What a line edit can be told to do.
#pragma once

namespace shell {

enum class LineCommand {
  kNone,  // not the line's key: it goes on to the window
  kType,  // the key's text
  kUndo,
  kRedo,
  kCut,
  kCopy,
  kPaste,
  kPasteSelection,  // the X11 primary selection
  kSelectAll,
  kDeleteBackward,
  kDeleteForward,
  kDeleteWordBackward,
  kDeleteWordForward,
  // As kDeleteWordBackward, but where the move selects nothing, the next
  // character goes: Ctrl+Shift+Backspace.
  kDeleteWordBackwardOrNext,
  kDeleteToEnd,
  kDeleteLine,
  kPreviousCharacter,
  kNextCharacter,
  kPreviousWord,
  kNextWord,
  kStart,
  kEnd,
};

}  // namespace shell
