// How the line is drawn, and where its characters are.
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextCharFormat>

#include <algorithm>

#include "tedit.h"

namespace shell {
namespace {

// As a line edit: the text starts 2 pixels inside the frame's contents.
constexpr int kHorizontalMargin = 2;

int Int(qsizetype value) { return static_cast<int>(value); }

// Painting and measuring both start from this option, so that the panel drawn and the contents
// measured within it agree.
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

}  // namespace

// Painting

QRect TEdit::ContentsRect() const {
  const QStyleOptionFrame option = FrameOption(*this);
  return style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
}

// Centres one line of the font's height; an odd pixel goes above it: contents 20 high and a font
// 15 high give (20 - 15 + 1) / 2 = 3 above and 2 below.
QRect TEdit::LineRect() const {
  const QRect contents = ContentsRect();
  const int height = fontMetrics().height();
  return {contents.x() + kHorizontalMargin, contents.y() + (contents.height() - height + 1) / 2,
          contents.width() - 2 * kHorizontalMargin, height};
}

QRect TEdit::CursorRect(ShownPosition position) const {
  const QRect line = LineRect();
  const int x = line.x() + view_.X(model_.Shown(), position);
  const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
  // As wide around the cursor as the platform's line edit has it, which
  // repaints no more than this after a key.
  return {x - 5, line.y(), width + 9, line.height() + 1};
}

// In a right-to-left run a character starts at its right edge, hence the ordering of the two ends.
// A character cut by either edge of the line counts as out of view and gets an empty rectangle, as
// does an offset outside the text.
QRect TEdit::CharacterRect(int offset) const {
  if (offset < 0 || offset >= text().size()) return {};
  const ShownText shown = model_.Shown();
  const ShownPosition position = shown.ShownCharacter(TextPosition(offset));
  const int start = view_.X(shown, position);
  const int end = view_.X(shown, position + 1);
  const int left = std::min(start, end);
  const int right = std::max(start, end);
  const QRect line = LineRect();
  if (left < 0 || right > line.width()) return {};
  return {line.x() + left, line.y(), right - left, line.height()};
}

// The view counts x from the line's left edge, not the widget's, and answers with a shown
// position; a point over the pre-edit text therefore comes back as the cursor.
TextPosition TEdit::TextPositionAt(QPoint point, bool past_edge) const {
  const ShownText shown = model_.Shown();
  // Past the edge only outside the widget: its margin still maps into the
  // view, as in the platform's line edit.
  return shown.InText(
      view_.PositionAt(shown, point.x() - LineRect().x(), past_edge && point.x() < 0));
}

int TEdit::cursorPositionAt(QPoint point) const { return Offset(TextPositionAt(point)); }

void TEdit::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QStyleOptionFrame option = FrameOption(*this);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
  // Keeps text that is scrolled partly out of view from being drawn over the frame.
  painter.setClipRect(ContentsRect());

  // Revealing comes before the layout, its first position and its origin are read, since scrolling
  // can change them. From here on, offsets handed to the layout are counted from the first
  // position laid out, not from the start of the text.
  const ShownText shown = model_.Shown();
  // Scrolls as it paints, as the platform's line edit does.
  view_.Reveal(shown);
  const QTextLayout& layout = view_.Layout(shown);
  const ShownPosition first = view_.LaidOutFrom();
  const Caret caret = model_.caret();
  QList<QTextLayout::FormatRange> formats;
  if (hasFocus() && caret.HasSelection() && shown.preedit.isEmpty()) {
    // Cuts the selection to what is laid out: with the layout starting at 100, a selection from 90
    // to 120 becomes 0 to 20, or less if the layout ends sooner. One wholly before or after it
    // leaves start at or past end and is not drawn.
    const qsizetype start = std::max(shown.Shown(caret.Start()), first) - first;
    const qsizetype end = std::min(shown.Shown(caret.End()) - first, layout.text().size());
    if (start < end) {
      QTextCharFormat selected;
      selected.setBackground(palette().brush(QPalette::Highlight));
      selected.setForeground(palette().brush(QPalette::HighlightedText));
      formats.append({Int(start), Int(end - start), selected});
    }
  }
  painter.setPen(palette().color(QPalette::Text));
  const QRect line = LineRect();
  const QPointF origin(line.x() + view_.OriginX(shown), line.y());
  layout.draw(&painter, origin, formats);
  if (hasFocus() && cursor_shown_ && !caret.HasSelection() && shown.ShownCursor() >= first) {
    layout.drawCursor(&painter, origin, Int(shown.ShownCursor() - first),
                      style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
  }
}

void TEdit::resizeEvent(QResizeEvent*) { view_.SetWidth(LineRect().width()); }

void TEdit::changeEvent(QEvent* event) {
  // The frame's width comes from the style, so the line's width is measured again here without
  // waiting for a resize.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    view_.SetFont(font());
    view_.SetWidth(LineRect().width());
  }
  QWidget::changeEvent(event);
}

}  // namespace shell
