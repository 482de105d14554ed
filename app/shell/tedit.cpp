#include "tedit.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QMenu>
#include <QMetaObject>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextCharFormat>

#include <algorithm>
#include <utility>

#include "exception.h"
#include "line_menu.h"
#include "tapplication.h"
#include "text_moves.h"
#include "tform.h"

namespace shell {
namespace {

// As a line edit: the text starts 2 pixels inside the frame's contents.
constexpr int kHorizontalMargin = 2;
// How far the input method sees around the cursor.
constexpr qsizetype kSurroundingReach = 1000;

int Int(qsizetype value) { return static_cast<int>(value); }

QStyleOptionFrame FrameOption(const TEdit& line) {
  QStyleOptionFrame option;
  option.initFrom(&line);
  option.rect = line.contentsRect();
  option.lineWidth = line.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &line);
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  option.features = QStyleOptionFrame::None;
  return option;
}

// Tells assistive technology of a text change as a line edit does.
void AnnounceTextChange(TEdit& line, qsizetype position, const QString& removed,
                        const QString& inserted, qsizetype cursor) {
  if (!QAccessible::isActive() || (removed.isEmpty() && inserted.isEmpty())) return;
  if (removed.isEmpty()) {
    QAccessibleTextInsertEvent event(&line, Int(position), inserted);
    event.setCursorPosition(Int(cursor));
    QAccessible::updateAccessibility(&event);
  } else if (inserted.isEmpty()) {
    QAccessibleTextRemoveEvent event(&line, Int(position), removed);
    event.setCursorPosition(Int(cursor));
    QAccessible::updateAccessibility(&event);
  } else {
    QAccessibleTextUpdateEvent event(&line, Int(position), removed, inserted);
    event.setCursorPosition(Int(cursor));
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace

TEdit::TEdit(TForm& form) : QWidget(&form), form_(form) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  setBackgroundRole(QPalette::Base);
  setCursor(Qt::IBeamCursor);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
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
  view_.TextReplaced(0, removed.size(), text_.size());
  if (changed) AnnounceTextChange(*this, 0, removed, text_, text_.size());
  SetCaret({text_.size(), text_.size()});
  if (changed) Change();
}

QString TEdit::selectedText() const { return text_.mid(Start(), End() - Start()); }

int TEdit::selectionStart() const { return hasSelectedText() ? Int(Start()) : -1; }

int TEdit::selectionEnd() const { return hasSelectedText() ? Int(End()) : -1; }

void TEdit::setCursorPosition(int position) { MoveCursor(position, false); }

void TEdit::setSelection(int start, int length) {
  const qsizetype anchor = std::clamp<qsizetype>(start, 0, text_.size());
  SetCaret({std::clamp<qsizetype>(anchor + length, 0, text_.size()), anchor});
}

void TEdit::selectAll() { SetCaret({text_.size(), 0}); }

void TEdit::deselect() { SetCaret({caret_.cursor, caret_.cursor}); }

void TEdit::undo() {
  if (std::optional<TextStep> step = history_.TakeUndo()) {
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
  if (!text.isEmpty() || hasSelectedText()) insert(text);
}

void TEdit::del() { RemoveSelection(ChangeKind::kOther); }

void TEdit::insert(const QString& text) {
  history_.Separate();
  Replace(Start(), End(), text, ChangeKind::kOther);
}

void TEdit::Replace(qsizetype first, qsizetype last, const QString& text, ChangeKind kind) {
  if (first == last && text.isEmpty()) return;
  const Caret before = caret_;
  QString removed = ReplaceText(first, last - first, text);
  history_.Record({first, text.size(), std::move(removed), before}, kind);
  const qsizetype cursor = first + text.size();
  SetCaret({cursor, cursor});
  Change();
}

void TEdit::RemoveSelection(ChangeKind kind) { Replace(Start(), End(), QString(), kind); }

TextStep TEdit::Apply(const TextStep& step) {
  const Caret before = caret_;
  QString taken = ReplaceText(step.position, step.length, step.text);
  SetCaret(step.caret);
  Change();
  return {step.position, step.text.size(), std::move(taken), before};
}

QString TEdit::ReplaceText(qsizetype position, qsizetype length, const QString& text) {
  QString removed = text_.mid(position, length);
  text_.replace(position, length, text);
  // A line that was long keeps no room for the text it held.
  if (text_.capacity() > 2 * text_.size() + 4096) text_.squeeze();
  view_.TextReplaced(position, length, text.size());
  AnnounceTextChange(*this, position, removed, text, position + text.size());
  return removed;
}

void TEdit::MoveCursor(qsizetype position, bool select) {
  position = std::clamp<qsizetype>(position, 0, text_.size());
  history_.Separate();
  SetCaret({position, select ? caret_.anchor : position});
}

void TEdit::SetCaret(Caret caret) {
  const Caret before = std::exchange(caret_, caret);
  view_.Reveal(Shown());
  RestartBlinking();
  update();
  updateMicroFocus();
  if (!QAccessible::isActive()) return;
  const bool selection_changed =
      (before.cursor != before.anchor || hasSelectedText()) &&
      (std::minmax(before.cursor, before.anchor) != std::minmax(caret.cursor, caret.anchor));
  if (selection_changed) {
    QAccessibleTextSelectionEvent event(this, selectionStart(), selectionEnd());
    event.setCursorPosition(cursorPosition());
    QAccessible::updateAccessibility(&event);
  } else if (before.cursor != caret.cursor && !hasSelectedText()) {
    QAccessibleTextCursorEvent event(this, cursorPosition());
    QAccessible::updateAccessibility(&event);
  }
}

void TEdit::Change() {
  if (!OnChange) return;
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
      MoveCursor(PreviousWord(text_, cursor), true);
      return RemoveSelection(ChangeKind::kOther);
    case LineCommand::kDeleteWordForward:
      MoveCursor(NextWord(text_, cursor), true);
      return RemoveSelection(ChangeKind::kOther);
    case LineCommand::kDeleteToEnd:
      MoveCursor(text_.size(), true);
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
    case LineCommand::kNone:
    case LineCommand::kType:
      return;
  }
}

// Input methods

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
  const qsizetype first =
      std::clamp<qsizetype>(caret_.cursor + event->replacementStart(), 0, text_.size());
  const qsizetype last = std::min(first + event->replacementLength(), text_.size());
  if (!event->commitString().isEmpty() || first != last) {
    if (hasSelectedText() && first == last) {
      Replace(Start(), End(), event->commitString(), ChangeKind::kTyping);
    } else {
      Replace(first, last, event->commitString(), ChangeKind::kTyping);
    }
  }
  preedit_ = event->preeditString();
  preedit_cursor_ = preedit_.size();
  preedit_formats_.clear();
  for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
    if (attribute.type == QInputMethodEvent::Cursor) {
      preedit_cursor_ = std::clamp<qsizetype>(attribute.start, 0, preedit_.size());
    } else if (attribute.type == QInputMethodEvent::TextFormat) {
      const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
      if (format.isValid()) preedit_formats_.append({attribute.start, attribute.length, format});
    }
  }
  // An input method that gives the pre-edit text no look of its own gets
  // it underlined, set apart from the line's text.
  if (preedit_formats_.isEmpty() && !preedit_.isEmpty()) {
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    preedit_formats_.append({0, Int(preedit_.size()), underlined});
  }
  view_.TextReplaced(caret_.cursor, 0, 0);
  view_.Reveal(Shown());
  update();
  event->accept();
}

QVariant TEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
  const qsizetype around = std::max<qsizetype>(0, caret_.cursor - kSurroundingReach);
  const auto within = [&](qsizetype position) {
    return static_cast<int>(
        std::clamp<qsizetype>(position, around, caret_.cursor + kSurroundingReach) - around);
  };
  switch (query) {
    case Qt::ImEnabled:
      return true;
    case Qt::ImCursorRectangle:
      return CursorRect(Shown().ShownCursor());
    case Qt::ImAnchorRectangle:
      return CursorRect(caret_.anchor);
    case Qt::ImFont:
      return font();
    case Qt::ImCursorPosition:
      return within(caret_.cursor);
    case Qt::ImAnchorPosition:
      return within(caret_.anchor);
    case Qt::ImSurroundingText:
      return text_.mid(around, 2 * kSurroundingReach);
    case Qt::ImCurrentSelection:
      return selectedText();
    case Qt::ImMaximumTextLength:
      return QVariant();
    case Qt::ImTextBeforeCursor:
      return text_.mid(around, caret_.cursor - around);
    case Qt::ImTextAfterCursor:
      return text_.mid(caret_.cursor, kSurroundingReach);
    default:
      return QWidget::inputMethodQuery(query);
  }
}

// Mouse

void TEdit::mousePressEvent(QMouseEvent* event) {
  if (!preedit_.isEmpty()) QGuiApplication::inputMethod()->commit();
  if (event->button() == Qt::RightButton) return;
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::LeftButton && double_click_.isValid() &&
      double_click_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
      (at - double_click_at_).manhattanLength() < QApplication::startDragDistance()) {
    double_click_.invalidate();
    selectAll();
    return;
  }
  const bool extend = event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier);
  MoveCursor(PositionAt(at), extend);
  dragging_ = event->button() == Qt::LeftButton;
}

void TEdit::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_ && (event->buttons() & Qt::LeftButton)) {
    MoveCursor(PositionAt(event->position().toPoint()), true);
  }
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
  QClipboard& clipboard = *QGuiApplication::clipboard();
  if (event->button() == Qt::LeftButton) {
    dragging_ = false;
    if (clipboard.supportsSelection() && hasSelectedText()) {
      clipboard.setText(selectedText(), QClipboard::Selection);
    }
  } else if (event->button() == Qt::MiddleButton && clipboard.supportsSelection()) {
    deselect();
    paste(QClipboard::Selection);
  }
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const auto [first, last] = WordAt(text_, PositionAt(event->position().toPoint()));
  history_.Separate();
  SetCaret({last, first});
  double_click_.start();
  double_click_at_ = event->position().toPoint();
  QClipboard& clipboard = *QGuiApplication::clipboard();
  if (clipboard.supportsSelection() && hasSelectedText()) {
    clipboard.setText(selectedText(), QClipboard::Selection);
  }
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = NewLineMenu(*this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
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

// Painting

ShownText TEdit::Shown() const { return {text_, caret_.cursor, preedit_, preedit_cursor_}; }

QRect TEdit::ContentsRect() const {
  const QStyleOptionFrame option = FrameOption(*this);
  return style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
}

QRect TEdit::LineRect() const {
  const QRect contents = ContentsRect();
  const int height = fontMetrics().height();
  return {contents.x() + kHorizontalMargin, contents.y() + (contents.height() - height + 1) / 2,
          contents.width() - 2 * kHorizontalMargin, height};
}

QRect TEdit::CursorRect(qsizetype position) const {
  const QRect line = LineRect();
  const int x = line.x() + view_.X(Shown(), position);
  const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
  return {x - width, line.y(), 3 * width, line.height()};
}

QRect TEdit::CharacterRect(int offset) const {
  if (offset < 0 || offset >= text_.size()) return {};
  const ShownText shown = Shown();
  const qsizetype position = offset < caret_.cursor ? offset : offset + preedit_.size();
  const int left = view_.X(shown, position);
  const int right = view_.X(shown, position + 1);
  const QRect line = LineRect();
  if (left < 0 || right > line.width()) return {};
  return {line.x() + left, line.y(), right - left, line.height()};
}

int TEdit::PositionAt(QPoint point) const {
  const qsizetype shown = view_.PositionAt(Shown(), point.x() - LineRect().x());
  return Int(shown <= caret_.cursor ? shown : std::max(caret_.cursor, shown - preedit_.size()));
}

void TEdit::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QStyleOptionFrame option = FrameOption(*this);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
  painter.setClipRect(ContentsRect());

  const ShownText shown = Shown();
  const QTextLayout& layout = view_.Layout(shown);
  const qsizetype first = view_.First();
  QList<QTextLayout::FormatRange> formats;
  if (hasFocus() && hasSelectedText() && preedit_.isEmpty()) {
    const qsizetype start = std::max(Start(), first) - first;
    const qsizetype end = std::min(End() - first, layout.text().size());
    if (start < end) {
      QTextCharFormat selected;
      selected.setBackground(palette().brush(QPalette::Highlight));
      selected.setForeground(palette().brush(QPalette::HighlightedText));
      formats.append({Int(start), Int(end - start), selected});
    }
  }
  for (QTextLayout::FormatRange format : preedit_formats_) {
    format.start += Int(caret_.cursor - first);
    formats.append(format);
  }
  painter.setPen(palette().color(QPalette::Text));
  const QRect line = LineRect();
  const QPointF origin(line.x() - view_.Shift(), line.y());
  layout.draw(&painter, origin, formats);
  if (hasFocus() && cursor_shown_ && !hasSelectedText() && shown.ShownCursor() >= first) {
    layout.drawCursor(&painter, origin, Int(shown.ShownCursor() - first),
                      style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
  }
}

void TEdit::resizeEvent(QResizeEvent*) {
  view_.SetWidth(LineRect().width());
  view_.Reveal(Shown());
}

void TEdit::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    view_.SetFont(font());
    view_.SetWidth(LineRect().width());
    view_.Reveal(Shown());
  }
  QWidget::changeEvent(event);
}

}  // namespace shell
