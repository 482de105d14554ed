/*
 * Keeps the text, caret, undo history and view of one line in step. Edits by the user pass through
 * Replace, which records an undo step, while undo and redo pass through Apply, which returns the
 * opposite step; both change the text in ReplaceText, then set the caret and raise OnChange.
 * setText stands apart, as it clears the history. Caret moves end in SetCaret, which scrolls,
 * repaints and announces. Keys become commands that Run carries out.
 */
#include "tedit.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QStyleHints>

#include <algorithm>
#include <utility>

#include "exception.h"
#include "line_announcements.h"
#include "tapplication.h"
#include "text_moves.h"
#include "tform.h"

namespace shell {

TEdit::TEdit(TForm& form) : QWidget(&form), form_(form) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  setBackgroundRole(QPalette::Base);
  setCursor(Qt::IBeamCursor);
  view_.SetFont(font());
  connect(&blink_, &QTimer::timeout, this, [this] {
    cursor_shown_ = !cursor_shown_;
    update(CursorRect(caret_.cursor));
  });
}

// Text and selection

void TEdit::SetText(const QString& text) {
  if (text != text_) setText(text);
}

void TEdit::setText(const QString& text) {
  preedit_.clear();
  const bool changed = text != text_;
  const QString removed = std::exchange(text_, text);
  history_.Clear();
  // The view, the history and the caret are reset even for an equal text; only the announcement
  // and OnChange depend on a real change.
  view_.TextReplaced(0, removed.size(), text_.size());
  if (changed) AnnounceTextChange(*this, 0, removed, text_, text_.size());
  SetCaret({text_.size(), text_.size()});
  if (changed) Change();
}

QString TEdit::selectedText() const { return text_.mid(Start(), End() - Start()); }

int TEdit::selectionStart() const { return hasSelectedText() ? static_cast<int>(Start()) : -1; }

int TEdit::selectionEnd() const { return hasSelectedText() ? static_cast<int>(End()) : -1; }

void TEdit::setCursorPosition(int position) { MoveCursor(position, false); }

void TEdit::setSelection(int start, int length) {
  // Both ends are kept within the text: with 5 characters, start 3 and length 10 select 3 to 5. A
  // negative length puts the cursor before the anchor: start 3 and length -2 give cursor 1.
  const qsizetype anchor = std::clamp<qsizetype>(start, 0, text_.size());
  SetCaret({std::clamp<qsizetype>(anchor + length, 0, text_.size()), anchor});
}

void TEdit::selectAll() { SetCaret({text_.size(), 0}); }

void TEdit::deselect() { SetCaret({caret_.cursor, caret_.cursor}); }

void TEdit::undo() {
  if (std::optional<TextStep> step = history_.TakeUndo()) {
    // Apply returns the caret from before the undo, which is replaced here. Undoing "abc" typed at
    // 0 gives a redo step with that text at position 0, so its caret becomes 3.
    TextStep redo = Apply(*step);
    // Redone, a change leaves the cursor after its text, as it did.
    const qsizetype after = redo.position + redo.text.size();
    redo.caret = {after, after};
    history_.PushRedo(std::move(redo));
  }
}

void TEdit::redo() {
  if (std::optional<TextStep> step = history_.TakeRedo()) history_.PushUndo(Apply(*step));
}

void TEdit::cut() {
  copy();
  RemoveSelection(ChangeKind::kOther);
}

void TEdit::copy() const {
  if (hasSelectedText()) QGuiApplication::clipboard()->setText(selectedText());
}

void TEdit::paste(QClipboard::Mode mode) {
  const QString text = QGuiApplication::clipboard()->text(mode);
  // An empty clipboard still deletes a selection; without one there is nothing to do.
  if (!text.isEmpty() || hasSelectedText()) insert(text);
}

void TEdit::del() { RemoveSelection(ChangeKind::kOther); }

void TEdit::insert(const QString& text) {
  history_.Separate();
  Replace(Start(), End(), text, ChangeKind::kOther);
}

void TEdit::Replace(qsizetype first, qsizetype last, const QString& text, ChangeKind kind) {
  // Ends requests that change nothing, such as Backspace at position 0 or a cut without a
  // selection, before they reach the history or OnChange.
  if (first == last && text.isEmpty()) return;
  const Caret before = caret_;
  QString removed = ReplaceText(first, last - first, text);
  // The step describes the way back: typing "x" over "bc" in "abcd" records position 1, length 1
  // and text "bc", with the caret from before the edit.
  history_.Record({first, text.size(), std::move(removed), before}, kind);
  const qsizetype cursor = first + text.size();
  SetCaret({cursor, cursor});
  Change();
}

void TEdit::RemoveSelection(ChangeKind kind) { Replace(Start(), End(), QString(), kind); }

// Does not touch the history; the caller pushes the returned step. Applied to "axd", the step with
// position 1, length 1 and text "bc" gives "abcd" and returns position 1, length 2 and text "x".
TextStep TEdit::Apply(const TextStep& step) {
  const Caret before = caret_;
  QString taken = ReplaceText(step.position, step.length, step.text);
  SetCaret(step.caret);
  Change();
  return {step.position, step.text.size(), std::move(taken), before};
}

QString TEdit::ReplaceText(qsizetype position, qsizetype length, const QString& text) {
  QString removed = text_.mid(position, length);
  // In place: a replace would build the whole text anew for every key. Into
  // an empty line, a pasted text is shared rather than copied.
  text_.remove(position, length);
  if (text_.isEmpty()) {
    text_ = text;
  } else {
    text_.insert(position, text);
  }
  // A line that was long keeps no room for the text it held.
  if (text_.capacity() > 2 * text_.size() + 4096) text_.squeeze();
  // The view drops its old state before the announcement, which may lead assistive technology to
  // ask for positions.
  view_.TextReplaced(position, length, text.size());
  AnnounceTextChange(*this, position, removed, text, position + text.size());
  return removed;
}

void TEdit::MoveCursor(qsizetype position, bool select) {
  position = std::clamp<qsizetype>(position, 0, text_.size());
  history_.Separate();
  SetCaret({position, select ? caret_.anchor : position});
}

// Callers change text_ first, because the caret's offsets and the scrolling refer to the new text.
// The offsets are not checked here, so they must already lie within it.
void TEdit::SetCaret(Caret caret) {
  const Caret before = std::exchange(caret_, caret);
  view_.Reveal(Shown());
  RestartBlinking();
  update();
  updateMicroFocus();
  AnnounceCaretChange(*this, before, caret);
}

void TEdit::Change() {
  if (!OnChange) return;
  // Errors stop here, as exceptions must not pass through Qt's event handling. The text and the
  // caret keep the change even if the handler throws.
  try {
    OnChange(this);
  } catch (const std::exception& error) {
    form_.Application().HandleException(error);
  } catch (...) {
    form_.Application().HandleException(Exception("Unknown error"));
  }
}

// Keys

void TEdit::keyPressEvent(QKeyEvent* event) {
  const LineKey key = LineKeyFor(*event);
  if (key.command == LineCommand::kNone) {
    // An ignored key goes on to the parent widget.
    event->ignore();
    return;
  }
  if (key.command == LineCommand::kType) {
    Replace(Start(), End(), event->text(), ChangeKind::kTyping);
  } else {
    Run(key);
  }
  event->accept();
}

void TEdit::Run(LineKey key) {
  const qsizetype cursor = caret_.cursor;
  // With a selection, a plain Left or Right goes to its edge instead of moving by a character: for
  // 2 to 5, Left gives 2 and Right gives 5, wherever the cursor is.
  const bool collapse = hasSelectedText() && !key.select;
  switch (key.command) {
    case LineCommand::kUndo:
      return undo();
    case LineCommand::kRedo:
      return redo();
    case LineCommand::kCut:
      return cut();
    case LineCommand::kCopy:
      return copy();
    case LineCommand::kPaste:
      return paste();
    case LineCommand::kSelectAll:
      return selectAll();
    case LineCommand::kDeleteBackward:
      if (hasSelectedText()) return RemoveSelection(ChangeKind::kOther);
      // One code point, a surrogate pair whole: a mark typed last goes alone.
      return Replace(cursor > 1 && text_[cursor - 1].isLowSurrogate()
                         ? cursor - 2
                         : std::max<qsizetype>(0, cursor - 1),
                     cursor, QString(), ChangeKind::kDeleteBackward);
    case LineCommand::kDeleteForward:
      if (hasSelectedText()) return RemoveSelection(ChangeKind::kOther);
      return Replace(cursor, NextCharacter(text_, cursor), QString(), ChangeKind::kDeleteForward);
    case LineCommand::kDeleteWordBackward:
      // Moving with select keeps the anchor, so the word passed becomes the selection to remove,
      // and undo brings it back selected. A selection already there is extended from its anchor.
      MoveCursor(PreviousWord(text_, cursor), true);
      return RemoveSelection(ChangeKind::kOther);
    case LineCommand::kDeleteWordForward:
      MoveCursor(NextWord(text_, cursor), true);
      return RemoveSelection(ChangeKind::kOther);
    case LineCommand::kDeleteToEnd:
      MoveCursor(text_.size(), true);
      // The removed text goes to the clipboard; at the end of the text nothing is selected, and
      // the clipboard stays as it is.
      copy();
      return RemoveSelection(ChangeKind::kOther);
    case LineCommand::kDeleteLine:
      selectAll();
      copy();
      return RemoveSelection(ChangeKind::kOther);
    case LineCommand::kPreviousCharacter:
      return MoveCursor(collapse ? Start() : PreviousCharacter(text_, cursor), key.select);
    case LineCommand::kNextCharacter:
      return MoveCursor(collapse ? End() : NextCharacter(text_, cursor), key.select);
    case LineCommand::kPreviousWord:
      return MoveCursor(PreviousWord(text_, cursor), key.select);
    case LineCommand::kNextWord:
      return MoveCursor(NextWord(text_, cursor), key.select);
    case LineCommand::kStart:
      return MoveCursor(0, key.select);
    case LineCommand::kEnd:
      return MoveCursor(text_.size(), key.select);
    // keyPressEvent deals with these two before it calls Run.
    case LineCommand::kNone:
    case LineCommand::kType:
      return;
  }
}

// Focus

void TEdit::focusInEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  RestartBlinking();
  update();
  if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
      reason != Qt::ShortcutFocusReason) {
    return;
  }
  // Selecting here, before the focus is announced to assistive technology,
  // would make a screen reader speak the selection of a line it has not yet
  // named, and again once it has. So the line selects after the
  // announcement: on the next turn of the event loop, or before the next
  // input that reaches it, whichever comes first.
  selection_pending_ = true;
  // Runs on the next turn of the loop; if input came first, the cleared flag makes this call do
  // nothing.
  QMetaObject::invokeMethod(this, &TEdit::SelectOnEntry, Qt::QueuedConnection);
}

void TEdit::focusOutEvent(QFocusEvent* event) {
  // The selection survives a switch to another window and an opening popup, such as a context menu
  // whose commands act on it.
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
    deselect();
  }
  blink_.stop();
  update();
}

bool TEdit::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
      // Before the event is handled, so that the first key after Tab replaces the old text: "5"
      // typed into "12" leaves "5".
      SelectOnEntry();
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

void TEdit::SelectOnEntry() {
  if (!selection_pending_) return;
  selection_pending_ = false;
  // The focus may have moved on since the request, and a selection made in the meantime is kept.
  if (hasFocus() && !hasSelectedText()) selectAll();
}

void TEdit::RestartBlinking() {
  cursor_shown_ = true;
  // The flash time spans one shown and one hidden phase, so 1000 ms gives a tick each 500 ms. At
  // zero or less the cursor stays steadily visible.
  const int period = QGuiApplication::styleHints()->cursorFlashTime() / 2;
  if (hasFocus() && period > 0) {
    blink_.start(period);
  } else {
    blink_.stop();
  }
}

}  // namespace shell
