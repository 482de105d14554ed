/*
 * Finds the line command for a key press, and whether a move extends the selection. The tests run
 * in a fixed order and the first match wins: the key for the primary selection, the platform's
 * bindings, the redo keys, Backspace with whatever modifiers, and last the typed text. A key that
 * no test takes gives kNone.
 */
#include "line_keys.h"

#include <QKeySequence>

#include <iterator>

namespace shell {
namespace {

// An action without its second value is a plain move or edit, as LineKey's select is false by
// default.
struct Binding {
  QKeySequence::StandardKey key;
  LineKey action;
};

using enum LineCommand;

// Searched from the top. In a single line a block is the line itself, so the keys for the ends of
// either share their commands.
constexpr Binding kBindings[] = {
    {QKeySequence::Undo, {kUndo}},
    {QKeySequence::Redo, {kRedo}},
    {QKeySequence::Cut, {kCut}},
    {QKeySequence::Copy, {kCopy}},
    {QKeySequence::Paste, {kPaste}},
    {QKeySequence::SelectAll, {kSelectAll}},
    {QKeySequence::Backspace, {kDeleteBackward}},
    {QKeySequence::Delete, {kDeleteForward}},
    {QKeySequence::DeleteStartOfWord, {kDeleteWordBackward}},
    {QKeySequence::DeleteEndOfWord, {kDeleteWordForward}},
    {QKeySequence::DeleteEndOfLine, {kDeleteToEnd}},
    {QKeySequence::DeleteCompleteLine, {kDeleteLine}},
    {QKeySequence::MoveToPreviousChar, {kPreviousCharacter}},
    {QKeySequence::MoveToNextChar, {kNextCharacter}},
    {QKeySequence::SelectPreviousChar, {kPreviousCharacter, true}},
    {QKeySequence::SelectNextChar, {kNextCharacter, true}},
    {QKeySequence::MoveToPreviousWord, {kPreviousWord}},
    {QKeySequence::MoveToNextWord, {kNextWord}},
    {QKeySequence::SelectPreviousWord, {kPreviousWord, true}},
    {QKeySequence::SelectNextWord, {kNextWord, true}},
    {QKeySequence::MoveToStartOfLine, {kStart}},
    {QKeySequence::MoveToEndOfLine, {kEnd}},
    {QKeySequence::MoveToStartOfBlock, {kStart}},
    {QKeySequence::MoveToEndOfBlock, {kEnd}},
    {QKeySequence::SelectStartOfLine, {kStart, true}},
    {QKeySequence::SelectEndOfLine, {kEnd, true}},
    {QKeySequence::SelectStartOfBlock, {kStart, true}},
    {QKeySequence::SelectEndOfBlock, {kEnd, true}},
};

}  // namespace

LineKey LineKeyFor(const QKeyEvent& event) {
  // Without the keypad flag, the exact comparisons below hold for the keypad's Insert too.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  // Before the bindings, some of which paste the clipboard with it.
  if (event.key() == Qt::Key_Insert && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
    return {kPasteSelection};
  }
  for (const Binding& binding : kBindings) {
    if (event.matches(binding.key)) return binding.action;
  }
  // Both redo keys, whichever of them the platform names.
  if ((event.key() == Qt::Key_Y && modifiers == Qt::ControlModifier) ||
      (event.key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier))) {
    return {kRedo};
  }
  // Backspace with any other modifiers: with Ctrl among them a word, else a
  // character.
  if (event.key() == Qt::Key_Backspace && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
    // Has to come before the general Backspace case, which would take Ctrl+Shift for a plain
    // deletion of a word.
    return {kDeleteWordBackwardOrNext};
  }
  if (event.key() == Qt::Key_Backspace) {
    return {modifiers & Qt::ControlModifier ? kDeleteWordBackward : kDeleteBackward};
  }
  // Last, so that a key with a command is not typed even if its event carries text.
  if (IsTypedText(event)) return {kType};
  return {};
}

bool IsTypedText(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.isEmpty()) return false;
  const QChar first = text.front();
  // Must stay ahead of the modifier test, which would turn these characters away.
  if (first.category() == QChar::Other_Format) return true;
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  // Compared exactly, so Ctrl together with Alt passes: on Windows, AltGr can arrive as that pair.
  if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
    return false;
  }
  // A character outside the basic plane comes as two units, the first of which is not printable by
  // itself. The size is tested before the second unit is read, and half a pair is not typed.
  return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
         (first.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate());
}

}  // namespace shell
