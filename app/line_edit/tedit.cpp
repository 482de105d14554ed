#include "tedit.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QStyleHints>

#include <algorithm>
#include <utility>

#include "line_announcements.h"

namespace shell {

TEdit::TEdit(FaultHandler report_fault, QWidget* parent)
    : QWidget(parent), report_fault_(std::move(report_fault)) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  setAcceptDrops(true);
  setBackgroundRole(QPalette::Base);
  setCursor(Qt::IBeamCursor);
  view_.SetFont(font());
  connect(&blink_, &QTimer::timeout, this, [this] {
    cursor_shown_ = !cursor_shown_;
    update(CursorRect(model_.Shown().ShownCursor()));
  });
}

// Text and selection

void TEdit::SetText(const QString& text) {
  if (text != model_.Text()) setText(text);
}

int TEdit::selectionStart() const {
  return hasSelectedText() ? Offset(model_.caret().Start()) : -1;
}

int TEdit::selectionEnd() const { return hasSelectedText() ? Offset(model_.caret().End()) : -1; }

void TEdit::setSelection(int start, int length) {
  const TextPosition anchor = std::clamp(TextPosition(start), TextPosition(0), model_.End());
  model_.Select(anchor, anchor + length);
}

void TEdit::cut() {
  copy();
  del();
}

void TEdit::copy() const {
  if (hasSelectedText()) QGuiApplication::clipboard()->setText(selectedText());
}

void TEdit::paste(QClipboard::Mode mode) {
  const QString text = QGuiApplication::clipboard()->text(mode);
  if (!text.isEmpty() || hasSelectedText()) model_.Paste(text);
}

void TEdit::OfferSelection() const {
  QClipboard& clipboard = *QGuiApplication::clipboard();
  if (clipboard.supportsSelection() && hasSelectedText()) {
    clipboard.setText(selectedText(), QClipboard::Selection);
  }
}

// What the model tells

void TEdit::TextReplaced(TextPosition position, const QString& removed, const QString& inserted) {
  view_.TextReplaced(model_.Shown().ShownCharacter(position), removed.size(), inserted.size());
  ++changes_;
  update();
  AnnounceTextChange(*this, position.value(), removed, inserted,
                     position.value() + inserted.size());
}

void TEdit::CaretSet(Caret before, bool selecting) {
  // A click where the cursor is already repaints nothing, and so scrolls
  // nothing, as in the platform's line edit; a move that selects repaints,
  // and so scrolls, even where it moves nothing. Ctrl+A and the deletions
  // of a word or of the line select first.
  if (model_.caret() == before && !selecting) return;
  RestartBlinking();
  update();
  updateMicroFocus();
  AnnounceCaretChange(*this, before, model_.caret());
}

void TEdit::PreeditChanged() {
  view_.TextReplaced(model_.Shown().Shown(model_.caret().cursor), 0, 0);
  RestartBlinking();
  update();
  updateMicroFocus();
}

void TEdit::Changed() {
  if (!OnChange) return;
  try {
    OnChange(this);
  } catch (...) {
    report_fault_(std::current_exception());
  }
}

// Keys

void TEdit::keyPressEvent(QKeyEvent* event) {
  const LineKey key = LineKeyFor(*event);
  if (key.command == LineCommand::kNone) {
    event->ignore();
    return;
  }
  const Caret before = model_.caret();
  const quint64 changes = changes_;
  if (key.command == LineCommand::kType) {
    model_.Type(event->text());
  } else {
    Run(key);
  }
  // An undo may put back another selection between the same ends.
  if (model_.caret() != before || changes_ != changes) OfferSelection();
  ShowCursorAnew();
  event->accept();
}

void TEdit::keyReleaseEvent(QKeyEvent* event) {
  ShowCursorAnew();
  QWidget::keyReleaseEvent(event);
}

void TEdit::ShowCursorAnew() {
  // After every key the line takes, and every key let go, as in the
  // platform's line edit; the repaint scrolls, so that even a key that
  // changes nothing may bring the far end of the text into view. A cursor
  // out of view is not repainted, and so scrolls nothing.
  RestartBlinking();
  update(CursorRect(model_.Shown().ShownCursor()));
}

// In a right-to-left text the arrows go the other way through it, by
// character and by word, as in the platform's line edit; but Left still
// closes a selection at its start and Right at its end.
LineCommand TEdit::InDirection(LineKey key) const {
  const LineCommand command = key.command;
  const bool closes =
      hasSelectedText() && !key.select &&
      (command == LineCommand::kPreviousCharacter || command == LineCommand::kNextCharacter);
  if (closes || view_.Direction(model_.Shown()) != Qt::RightToLeft) return command;
  switch (command) {
    case LineCommand::kPreviousCharacter:
      return LineCommand::kNextCharacter;
    case LineCommand::kNextCharacter:
      return LineCommand::kPreviousCharacter;
    case LineCommand::kPreviousWord:
      return LineCommand::kNextWord;
    case LineCommand::kNextWord:
      return LineCommand::kPreviousWord;
    default:
      return command;
  }
}

void TEdit::Run(LineKey key) {
  switch (key.command) {
    case LineCommand::kCut:
      return cut();
    case LineCommand::kCopy:
      return copy();
    case LineCommand::kPaste:
      return paste();
    case LineCommand::kPasteSelection:
      return paste(QClipboard::Selection);
    default:
      break;
  }
  const QString removed = model_.Run(InDirection(key), key.select);
  // The deletions to the end and of the whole line keep what they took.
  if (!removed.isEmpty()) QGuiApplication::clipboard()->setText(removed);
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
  QMetaObject::invokeMethod(this, &TEdit::SelectOnEntry, Qt::QueuedConnection);
}

void TEdit::focusOutEvent(QFocusEvent* event) {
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
  if (hasFocus() && !hasSelectedText()) selectAll();
}

void TEdit::RestartBlinking() {
  cursor_shown_ = true;
  const int period = QGuiApplication::styleHints()->cursorFlashTime() / 2;
  if (hasFocus() && period > 0) {
    blink_.start(period);
  } else {
    blink_.stop();
  }
}

}  // namespace shell
