/*
 * Decides which part of a long line is visible and converts between text positions and pixels. The
 * view begins at position first_, with shift_ pixels of that character hidden to the left. Reveal
 * moves the view to the cursor; Layout builds and keeps a text layout of about the visible part
 * only, so the cost does not grow with the whole text. Positions count in the shown text, which
 * has the input method's preedit inserted at the cursor.
 */
#include "line_view.h"

#include <QFontMetrics>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace shell {
namespace {

// Control characters take no room of their own and would break the line;
// they are shown as blanks, and tabs as they are.
bool ShownAsBlank(QChar character) {
  return (character.unicode() < 0x20 && character != QLatin1Char('\t')) ||
         character == QChar::LineSeparator || character == QChar::ParagraphSeparator ||
         character == QChar::ObjectReplacementCharacter;
}

int Pixels(qreal x) { return static_cast<int>(std::lround(x)); }

}  // namespace

// With text "1234", cursor 2 and preedit "ab", the line shows "12ab34"; position 4 lies past the
// preedit and reads text[2], the "3".
QChar ShownText::At(qsizetype position) const {
  if (position < cursor) return text[position];
  if (position < cursor + preedit.size()) return preedit[position - cursor];
  return text[position - preedit.size()];
}

// Joins up to three pieces: text before the cursor, preedit, text after it. In the example of At,
// Mid(1, 5) takes "2", "ab" and "3". Blanks replace characters one for one, so positions stay
// valid.
QString ShownText::Mid(qsizetype first, qsizetype last) const {
  QString part;
  if (preedit.isEmpty() || last <= cursor) {
    part = text.mid(first, last - first);
  } else {
    part.reserve(last - first);
    const qsizetype preedit_end = cursor + preedit.size();
    if (first < cursor) part += QStringView(text).mid(first, cursor - first);
    const qsizetype from_preedit = std::max(first, cursor);
    // The length is held at 0 because it goes negative when first lies past the preedit, and a
    // negative length would mean the rest of the string.
    part += QStringView(preedit).mid(
        from_preedit - cursor, std::max<qsizetype>(0, std::min(last, preedit_end) - from_preedit));
    const qsizetype after = std::max(first, preedit_end);
    if (after < last) part += QStringView(text).mid(after - preedit.size(), last - after);
  }
  for (QChar& character : part) {
    if (ShownAsBlank(character)) character = QLatin1Char(' ');
  }
  return part;
}

void LineView::SetFont(const QFont& font) {
  font_ = font;
  Invalidate();
}

void LineView::SetWidth(int width) {
  width_ = width;
  Invalidate();
}

// Keeps the same characters in view when text before them changes. With first_ 10, replacing 3
// characters at 2 by 1 moves it to 8. If first_ lay inside the replaced part, the view starts at
// the change.
void LineView::TextReplaced(qsizetype position, qsizetype length, qsizetype inserted) {
  if (first_ > position) {
    if (first_ >= position + length) {
      first_ += inserted - length;
    } else {
      first_ = position;
      shift_ = 0;
    }
  }
  Invalidate();
}

void LineView::Reveal(const ShownText& shown) {
  const qsizetype cursor = shown.ShownCursor();
  // At first_ itself the cursor is still hidden while shift_ is above 0.
  if (cursor < first_ || (cursor == first_ && shift_ > 0)) {
    first_ = cursor;
    shift_ = 0;
    // The last pixel column is kept for the cursor, hence width_ - 1.
    Invalidate();
  } else if (X(shown, cursor) > width_ - 1) {
    ShowAtRightEdge(shown, cursor);
  }
  if (first_ > 0 || shift_ > 0) {
    Layout(shown);
    // After a deletion the text may end short of the right edge while some is hidden on the left;
    // the view is pulled back to fill the gap. Layout must run first, as it sets laid_out_end_.
    if (laid_out_end_ == shown.Size() && X(shown, shown.Size()) < width_ - 1) {
      ShowAtRightEdge(shown, shown.Size());
    }
  }
}

// The number of characters that fill the view is only a guess, so the reach doubles until the text
// ends or the layout is wider than the view by two average characters.
const QTextLayout& LineView::Layout(const ShownText& shown) {
  if (layout_) return *layout_;
  const int margin = QFontMetrics(font_).averageCharWidth() * 2;
  for (qsizetype reach = Reach(shift_ + width_);; reach *= 2) {
    qsizetype last = std::min(shown.Size(), first_ + reach);
    // Takes in the second half of a surrogate pair instead of splitting it.
    if (last < shown.Size() && shown.At(last).isLowSurrogate()) ++last;
    layout_ = std::make_unique<QTextLayout>();
    LayOut(*layout_, shown, first_, last);
    laid_out_end_ = last;
    if (last == shown.Size() || layout_->lineAt(0).naturalTextWidth() > shift_ + width_ + margin) {
      return *layout_;
    }
  }
}

// Outside the laid-out part the results -1 and width_ + 1 say only on which side the position
// lies; they are not distances.
int LineView::X(const ShownText& shown, qsizetype position) {
  const QTextLayout& layout = Layout(shown);
  if (position < first_) return -1;
  if (position > laid_out_end_) return width_ + 1;
  return Pixels(layout.lineAt(0).cursorToX(static_cast<int>(position - first_))) - shift_;
}

qsizetype LineView::PositionAt(const ShownText& shown, int x) {
  // The layout starts at first_ and knows nothing to its left, so a point there gives the
  // character just before, a surrogate pair counting as one.
  if (x < 0 && first_ > 0) {
    const qsizetype before = first_ - 1;
    return before > 0 && shown.At(before).isLowSurrogate() ? before - 1 : before;
  }
  return first_ + Layout(shown).lineAt(0).xToCursor(x + shift_);
}

void LineView::LayOut(QTextLayout& layout, const ShownText& shown, qsizetype first,
                      qsizetype last) const {
  layout.setText(shown.Mid(first, last));
  layout.setFont(font_);
  QTextOption option;
  // Without this flag trailing spaces would not count in the line's natural width.
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  option.setTextDirection(Qt::LeftToRight);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  // No line width is set, so nothing wraps and lineAt(0) holds the whole part.
  layout.createLine();
  layout.endLayout();
}

// Lays out text backwards from the position, doubling the reach until it fills the room, then
// finds the character at the left edge.
void LineView::ShowAtRightEdge(const ShownText& shown, qsizetype position) {
  Invalidate();
  const int room = width_ - 1;
  QTextLayout part;
  qsizetype from = position;
  qreal width = 0;
  for (qsizetype reach = Reach(room);; reach *= 2) {
    from = std::max<qsizetype>(0, position - reach);
    if (from > 0 && shown.At(from).isLowSurrogate()) --from;
    LayOut(part, shown, from, position);
    width = part.lineAt(0).cursorToX(static_cast<int>(position - from));
    if (width >= room || from == 0) break;
  }
  // Everything from the start fits, so there is nothing to hide.
  if (width < room) {
    first_ = 0;
    shift_ = 0;
    return;
  }
  const QTextLine line = part.lineAt(0);
  // CursorOnCharacter gives the character that covers the edge, not the nearest boundary. With
  // room 100 and width 130 the edge is at 30; a character beginning at 24 becomes first_, with
  // shift_ 6.
  const int first = line.xToCursor(width - room, QTextLine::CursorOnCharacter);
  first_ = from + first;
  shift_ = std::max(0, Pixels(width - room - line.cursorToX(first)));
}

// Twice the average estimate plus 16: 640 pixels at 8 per character give 176. The minimum of 16
// also keeps the doubling loops growing, which a reach of 0 would never do.
qsizetype LineView::Reach(int pixels) const {
  const int character = std::max(1, QFontMetrics(font_).averageCharWidth());
  return std::max(16, pixels / character * 2 + 16);
}

}  // namespace shell
