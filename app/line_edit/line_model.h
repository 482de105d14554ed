// A single line of text being edited, with no widget: the text, the caret
// and the selection, the input method's pre-edit text, the undo steps and
// the commands that change them.
#pragma once

#include <QString>

#include "line_commands.h"
#include "positions.h"
#include "shown_text.h"
#include "undo_history.h"

namespace shell {

// What the line's owner hears of each change, to show it and to tell
// assistive technology.
class LineObserver {
 public:
  // The `removed` characters at the position made way for `inserted`.
  virtual void TextReplaced(TextPosition position, const QString& removed,
                            const QString& inserted) = 0;
  // The caret was set, after being `before`; also after each change.
  // `selecting` when a move that selects set it, even where it moved
  // nothing: the platform's line edit shows such a move anew.
  virtual void CaretSet(Caret before, bool selecting) = 0;
  // The pre-edit text or its cursor changed.
  virtual void PreeditChanged() = 0;
  // The text changed, and the caret is where the change leaves it.
  virtual void Changed() = 0;

 protected:
  ~LineObserver() = default;
};

// What an input method sends: a commit in place of the `replacement_length`
// characters `replacement_start` from the cursor, and the new pre-edit text
// with its cursor.
struct Composition {
  qsizetype replacement_start = 0;
  qsizetype replacement_length = 0;
  QString commit;
  QString preedit;
  qsizetype preedit_cursor = 0;
};

// The line's cost does not grow with its text: the text is changed in
// place, each move looks only at the characters it passes (text_moves), and
// the undo steps stay within a fixed budget (UndoHistory).
class LineModel {
 public:
  // The memory that the undo steps may hold; the latest step is kept even
  // when it alone holds more.
  static constexpr qsizetype kUndoBudgetBytes = 8 << 20;

  explicit LineModel(LineObserver* observer = nullptr) : observer_(observer) {}

  const QString& Text() const { return text_; }
  TextPosition End() const { return TextPosition(text_.size()); }
  Caret caret() const { return caret_; }
  QString SelectedText() const;
  const QString& Preedit() const { return preedit_; }
  ShownText Shown() const { return {text_, caret_.cursor, preedit_, preedit_cursor_}; }
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }

  // Replaces the whole text, the pre-edit text and the undo steps; the
  // cursor goes to the end.
  void SetText(const QString& text);
  // Sets the caret, each end kept within the text.
  void Select(TextPosition anchor, TextPosition cursor);
  void SelectAll() { Select(TextPosition(0), End()); }
  // Moves the cursor; with `select`, the other end of the selection stays.
  void MoveTo(TextPosition position, bool select);
  // Selects the word at the position, as a double click does.
  void SelectWordAt(TextPosition position);

  // Replaces the selection with typed text, or text inserted or dropped as
  // if typed: a run of typing is one step.
  void Type(const QString& text);
  // Replaces the selection with pasted text: a step of its own.
  void Paste(const QString& text);
  // Removes the selection, as the menu's Delete and a cut do: the typing
  // right after it joins its step.
  void Delete() { RemoveSelection(ChangeKind::kRemoval); }
  // A command of the line's own; those of the clipboard are the widget's.
  // Returns the text it removed for the clipboard: that of the deletions to
  // the end and of the whole line.
  QString Run(LineCommand command, bool select);
  void Undo();
  void Redo();
  // The input method's commit goes in as typed; a pre-edit over a selection
  // removes the selection first, as a step that the commit joins.
  void Compose(const Composition& composition);

 private:
  // A change by the user: the characters [first, last) make way for text.
  void Replace(TextPosition first, TextPosition last, const QString& text, ChangeKind kind);
  void RemoveSelection(ChangeKind kind) { Replace(caret_.Start(), caret_.End(), QString(), kind); }
  // Ctrl+Backspace, Ctrl+Delete and Ctrl+Shift+Backspace.
  void DeleteWord(LineCommand command);
  // Applies an undo or a redo step; returns the step that takes it back.
  TextStep Apply(const TextStep& step);
  // Changes the text; returns what it took.
  QString ReplaceText(TextPosition position, qsizetype length, const QString& text);
  void SetCaret(Caret caret, bool selecting = false);
  // Sets the caret by a move, which the next change keeps apart from the
  // one before.
  void MoveCaret(Caret caret, bool selecting);
  TextPosition Clamped(TextPosition position) const {
    return std::clamp(position, TextPosition(0), End());
  }
  // Moves the cursor by a command, collapsing a selection to its `edge`.
  void Move(TextPosition to, bool select, TextPosition edge);

  LineObserver* observer_;
  QString text_;
  Caret caret_;
  UndoHistory history_{kUndoBudgetBytes};
  QString preedit_;
  qsizetype preedit_cursor_ = 0;
};

}  // namespace shell
