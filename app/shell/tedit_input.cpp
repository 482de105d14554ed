// What the input method and the mouse do in the line.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTextCharFormat>

#include <algorithm>

#include "line_menu.h"
#include "tedit.h"
#include "text_moves.h"

namespace shell {
namespace {

// How far the input method sees around the cursor.
constexpr qsizetype kSurroundingReach = 1000;

}  // namespace

// Input methods

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
  // The replacement start counts from the cursor, and both ends are kept inside the text. With 10
  // characters, the cursor at 8, a start of -3 and a length of 9, first is 5 and last is min(14,
  // 10) = 10.
  const qsizetype first =
      std::clamp<qsizetype>(caret_.cursor + event->replacementStart(), 0, text_.size());
  const qsizetype last = std::min(first + event->replacementLength(), text_.size());
  if (!event->commitString().isEmpty() || first != last) {
    // A commit that names no range of its own takes the place of the selection, as a typed key
    // would. A range that the input method names wins over the selection.
    if (hasSelectedText() && first == last) {
      Replace(Start(), End(), event->commitString(), ChangeKind::kTyping);
    } else {
      Replace(first, last, event->commitString(), ChangeKind::kTyping);
    }
  }
  // The pre-edit text stays out of text_; Shown() joins it in at the cursor. Each event replaces
  // all three pre-edit fields, so one without attributes leaves the pre-edit cursor at the end and
  // no formats from before.
  preedit_ = event->preeditString();
  preedit_cursor_ = preedit_.size();
  preedit_formats_.clear();
  for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
    if (attribute.type == QInputMethodEvent::Cursor) {
      preedit_cursor_ = std::clamp<qsizetype>(attribute.start, 0, preedit_.size());
    } else if (attribute.type == QInputMethodEvent::TextFormat) {
      const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
      // The start counts from the beginning of the pre-edit text; paintEvent moves it to its place
      // in the layout.
      if (format.isValid()) preedit_formats_.append({attribute.start, attribute.length, format});
    }
  }
  // An input method that gives the pre-edit text no look of its own gets
  // it underlined, set apart from the line's text.
  if (preedit_formats_.isEmpty() && !preedit_.isEmpty()) {
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    preedit_formats_.append({0, static_cast<int>(preedit_.size()), underlined});
  }
  view_.TextReplaced(caret_.cursor, 0, 0);
  view_.Reveal(Shown());
  update();
  event->accept();
}

QVariant TEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
  // Positions are reported relative to this start, not to the line. With the cursor at 2500,
  // around is 1500 and the cursor is reported as 1000; an anchor at 100 is clamped to 1500 and
  // reported as 0.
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
      // It has to start at the same place as within() counts from, or the reported cursor and
      // anchor would point at other characters.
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
  // The pre-edit text is shown at the cursor, so the composition is ended before the click moves
  // the cursor away from it.
  if (!preedit_.isEmpty()) QGuiApplication::inputMethod()->commit();
  // A right click leaves the caret and the selection alone, so the context menu still finds what
  // was selected.
  if (event->button() == Qt::RightButton) return;
  const QPoint at = event->position().toPoint();
  // A third press, soon after a double click and close to it, selects the whole line. The timer is
  // invalidated so that a fourth press is a plain click again, and dragging_ is not set, so moving
  // the mouse before the release does not change the selection.
  if (event->button() == Qt::LeftButton && double_click_.isValid() &&
      double_click_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
      (at - double_click_at_).manhattanLength() < QApplication::startDragDistance()) {
    double_click_.invalidate();
    selectAll();
    return;
  }
  const bool extend = event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier);
  // A middle press moves the cursor too, without extending, so the paste on its release goes where
  // the click was.
  MoveCursor(PositionAt(at), extend);
  dragging_ = event->button() == Qt::LeftButton;
}

void TEdit::mouseMoveEvent(QMouseEvent* event) {
  // The button state is checked as well as the flag, so a release that was not delivered here does
  // not leave the selection following the mouse.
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
  // The caret is set directly here, so the history is told that the next change must not merge
  // with the one before.
  history_.Separate();
  // The cursor goes to the word's end and the anchor to its start: in "one two", a double click at
  // 5 gives cursor 7 and anchor 4.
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
  // popup() returns at once, so the menu has to outlive this call and deletes itself when closed.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

}  // namespace shell
