// What the input method, the mouse and a drop do in the line.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTextCharFormat>

#include <algorithm>

#include "line_menu.h"
#include "tedit.h"

namespace shell {
namespace {

// How far the input method sees around the cursor.
constexpr qsizetype kSurroundingReach = 1000;

}  // namespace

// Input methods

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
  Composition composition{event->replacementStart(), event->replacementLength(),
                          event->commitString(), event->preeditString(),
                          event->preeditString().size()};
  QList<QTextLayout::FormatRange> formats;
  for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
    if (attribute.type == QInputMethodEvent::Cursor) {
      composition.preedit_cursor = attribute.start;
    } else if (attribute.type == QInputMethodEvent::TextFormat) {
      const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
      if (format.isValid()) formats.append({attribute.start, attribute.length, format});
    }
  }
  // An input method that gives the pre-edit text no look of its own gets
  // it underlined, set apart from the line's text.
  if (formats.isEmpty() && !composition.preedit.isEmpty()) {
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    formats.append({0, static_cast<int>(composition.preedit.size()), underlined});
  }
  view_.SetPreeditFormats(formats);
  model_.Compose(composition);
  event->accept();
}

QVariant TEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
  const Caret caret = model_.caret();
  const TextPosition around = std::max(TextPosition(0), caret.cursor - kSurroundingReach);
  const auto within = [&](TextPosition position) {
    return static_cast<int>(std::clamp(position, around, caret.cursor + kSurroundingReach) -
                            around);
  };
  const QString& text = model_.Text();
  const ShownText shown = model_.Shown();
  switch (query) {
    case Qt::ImEnabled:
      return true;
    case Qt::ImCursorRectangle:
      return CursorRect(shown.ShownCursor());
    case Qt::ImAnchorRectangle:
      return CursorRect(shown.Shown(caret.anchor));
    case Qt::ImFont:
      return font();
    case Qt::ImCursorPosition:
      return within(caret.cursor);
    case Qt::ImAnchorPosition:
      return within(caret.anchor);
    case Qt::ImSurroundingText:
      return text.mid(around.value(), 2 * kSurroundingReach);
    case Qt::ImCurrentSelection:
      return selectedText();
    case Qt::ImMaximumTextLength:
      return QVariant();
    case Qt::ImTextBeforeCursor:
      return text.mid(around.value(), caret.cursor - around);
    case Qt::ImTextAfterCursor:
      return text.mid(caret.cursor.value(), kSurroundingReach);
    default:
      return QWidget::inputMethodQuery(query);
  }
}

// Mouse

void TEdit::mousePressEvent(QMouseEvent* event) {
  if (!model_.Preedit().isEmpty()) QGuiApplication::inputMethod()->commit();
  if (event->button() == Qt::RightButton) return;
  const QPoint at = event->position().toPoint();
  // A third click selects the whole text whichever button but the right
  // one makes it, as in the platform's line edit: a middle click there
  // pastes at the end. Only the left one drags from it.
  if (double_click_.isValid() &&
      double_click_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
      (at - double_click_at_).manhattanLength() < QApplication::startDragDistance()) {
    selectAll();
    // A drag that follows moves the cursor from there, the anchor staying
    // at the start, as in the platform's line edit; the release offers
    // what is selected then.
    dragging_ = event->button() == Qt::LeftButton;
    return;
  }
  const bool extend = event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier);
  model_.MoveTo(TextPositionAt(at), extend);
  dragging_ = event->button() == Qt::LeftButton;
}

void TEdit::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_ && (event->buttons() & Qt::LeftButton)) {
    model_.MoveTo(TextPositionAt(event->position().toPoint(), true), true);
  }
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    dragging_ = false;
    OfferSelection();
  } else if (event->button() == Qt::MiddleButton &&
             QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    paste(QClipboard::Selection);
  }
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  model_.SelectWordAt(TextPositionAt(event->position().toPoint()));
  double_click_.start();
  double_click_at_ = event->position().toPoint();
  // A drag that follows moves the cursor from the word's end; the release
  // offers what is selected then, as in the platform's line edit.
  dragging_ = true;
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = NewLineMenu(*this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

// Drops: text goes in where it is dropped, the cursor showing the place on
// the way there.

void TEdit::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasText()) event->acceptProposedAction();
}

void TEdit::dragMoveEvent(QDragMoveEvent* event) {
  if (!event->mimeData()->hasText()) return;
  model_.MoveTo(TextPositionAt(event->position().toPoint()), false);
  event->acceptProposedAction();
}

void TEdit::dropEvent(QDropEvent* event) {
  if (!event->mimeData()->hasText()) return;
  model_.MoveTo(TextPositionAt(event->position().toPoint()), false);
  insert(event->mimeData()->text());
  event->acceptProposedAction();
}

}  // namespace shell
