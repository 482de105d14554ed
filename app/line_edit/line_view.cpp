#include "line_view.h"

#include <QFontMetrics>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace shell {
namespace {

int Pixels(qreal x) { return static_cast<int>(std::lround(x)); }

int Int(qsizetype value) { return static_cast<int>(value); }

// A position moved off the second half of a surrogate pair, towards `step`.
ShownPosition Whole(const ShownText& shown, ShownPosition position, int step) {
  if (position > ShownPosition(0) && position < shown.End() &&
      shown.At(position).isLowSurrogate()) {
    return position + step;
  }
  return position;
}

// As many times as a tab in view may shift the text when the view starts
// elsewhere; past that, the position goes to the view's start.
constexpr int kRightEdgeTries = 8;

// A right-to-left text starts this far inside the line's right edge, at a
// whole pixel, where the platform's line edit starts it.
constexpr int kRightToLeftInset = 2;

// The width of a laid out line as the platform's line edit aligns it.
qreal AlignedWidth(const QTextLine& line) { return std::round(line.naturalTextWidth()); }

}  // namespace

void LineView::SetFont(const QFont& font) {
  font_ = font;
  direction_known_ = false;
  Invalidate();
}

void LineView::SetPreeditFormats(const QList<QTextLayout::FormatRange>& formats) {
  preedit_formats_ = formats;
  Invalidate();
}

void LineView::SetWidth(int width) {
  width_ = width;
  Invalidate();
}

void LineView::TextReplaced(ShownPosition position, qsizetype length, qsizetype inserted) {
  direction_known_ = false;
  if (first_ > position) {
    if (first_ >= position + length) {
      first_ = first_ + (inserted - length);
    } else {
      first_ = position;
      shift_ = 0;
    }
  }
  Invalidate();
}

void LineView::Reveal(const ShownText& shown) {
  Direction(shown);
  if (LaidOutWhole(shown)) return RevealInWhole(shown);
  if (whole_) {
    // Grown out of the whole layout: the view starts again from the
    // text's start and follows the cursor from there.
    whole_ = false;
    first_ = ShownPosition(0);
    shift_ = 0;
    Invalidate();
  }
  const ShownPosition cursor = shown.ShownCursor();
  if (cursor < first_ || (cursor == first_ && shift_ > 0)) {
    first_ = cursor;
    shift_ = 0;
    Invalidate();
  } else if (Advance(shown, cursor) > Room()) {
    // By the cursor's boundary, as the platform's line edit scrolls: at
    // the end of a text ending in the other direction, its last letters
    // run on beyond the edge.
    ShowAtRightEdge(shown, cursor, Room(), false);
  }
  if (first_ > ShownPosition(0) || shift_ > 0) {
    Layout(shown);
    // A text whose end came into view fills the line, to a pixel short of
    // where the cursor is kept, as in the platform's line edit.
    if (laid_out_end_ == shown.End() && EdgeAdvance(shown, shown.End(), true) < Room()) {
      ShowAtRightEdge(shown, shown.End(), Room() - 1, true);
    }
  }
}

bool LineView::LaidOutWhole(const ShownText& shown) const {
  return shown.End() <= ShownPosition(kDirectionReach);
}

void LineView::RevealInWhole(const ShownText& shown) {
  if (!whole_) {
    // Shrunk into the whole layout: the character that started the view
    // stays at the edge where it was.
    const ShownPosition first = first_;
    const qreal shift = shift_;
    whole_ = true;
    first_ = ShownPosition(0);
    shift_ = 0;
    Invalidate();
    const qreal x = Layout(shown).lineAt(0).cursorToX(Int(first.value()));
    scroll_ = qRound(RightToLeft() ? x - RightEdge() - shift : x + shift);
  }
  // As the platform's line edit scrolls when it paints: by whole pixels
  // from the text's left, the cursor kept inside, a text that fits aligned
  // by its direction, and a text whose far end came into view filling the
  // line.
  const QTextLine line = Layout(shown).lineAt(0);
  const int cursor = qRound(line.cursorToX(Int(shown.ShownCursor().value())));
  const int used = qRound(line.naturalTextWidth()) + 1;
  if (used <= width_) {
    scroll_ = RightToLeft() ? used - width_ + 1 : 0;
  } else if (cursor - scroll_ >= width_) {
    scroll_ = cursor - width_ + 1;
  } else if (cursor - scroll_ < 0 && scroll_ < used) {
    scroll_ = cursor;
  } else if (used - scroll_ < width_) {
    scroll_ = used - width_ + 1;
  } else {
    scroll_ = std::max(0, scroll_);
  }
}

Qt::LayoutDirection LineView::Direction(const ShownText& shown) {
  if (!direction_known_) {
    // The text's own, not the pre-edit's: composing a letter does not
    // turn the line around.
    const QString start = shown.text.left(kDirectionReach);
    const Qt::LayoutDirection direction = start.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    if (direction != direction_) Invalidate();
    direction_ = direction;
    direction_known_ = true;
  }
  return direction_;
}

qreal LineView::OriginX(const ShownText& shown) {
  const QTextLayout& layout = Layout(shown);
  if (LaidOutWhole(shown)) return -scroll_;
  if (!RightToLeft()) return -shift_ - base_;
  return RightEdge() + shift_ + base_ - AlignedWidth(layout.lineAt(0));
}

const QTextLayout& LineView::Layout(const ShownText& shown) {
  Direction(shown);
  if (layout_) return *layout_;
  const int margin = QFontMetrics(font_).averageCharWidth() * 2;
  for (qsizetype reach = Reach(Pixels(shift_) + width_);; reach *= 2) {
    const ShownPosition last =
        LaidOutWhole(shown) ? shown.End() : Whole(shown, std::min(shown.End(), first_ + reach), 1);
    layout_ = std::make_unique<QTextLayout>();
    const LaidOut laid_out = LayOut(*layout_, shown, first_, last);
    laid_out_from_ = laid_out.from;
    base_ = laid_out.base;
    laid_out_end_ = last;
    if (last == shown.End() ||
        layout_->lineAt(0).naturalTextWidth() - base_ > shift_ + width_ + margin) {
      return *layout_;
    }
  }
}

int LineView::Advance(const ShownText& shown, ShownPosition position) {
  const QTextLayout& layout = Layout(shown);
  if (position < first_) return -1;
  if (position > laid_out_end_) return width_ + 1;
  return Pixels(AdvanceIn(layout.lineAt(0), position - laid_out_from_) - base_ - shift_);
}

int LineView::EdgeAdvance(const ShownText& shown, ShownPosition position, bool far) {
  const QTextLayout& layout = Layout(shown);
  if (!far || position != shown.End() || laid_out_end_ != shown.End()) {
    return Advance(shown, position);
  }
  return Pixels(layout.lineAt(0).naturalTextWidth() - base_ - shift_);
}

int LineView::X(const ShownText& shown, ShownPosition position) {
  if (LaidOutWhole(shown)) {
    return qRound(Layout(shown).lineAt(0).cursorToX(Int(position.value()))) - scroll_;
  }
  // Not by the advance's sign: a wide right-to-left text keeps its cursor
  // a pixel past the edge it starts at.
  if (position < first_) return RightToLeft() ? width_ + 1 : -1;
  const int advance = Advance(shown, position);
  return RightToLeft() ? RightEdge() - advance : advance;
}

ShownPosition LineView::PositionAt(const ShownText& shown, int x, bool past_edge) {
  const QTextLayout& layout = Layout(shown);
  if (LaidOutWhole(shown)) return ShownPosition(layout.lineAt(0).xToCursor(x + scroll_));
  const int advance = RightToLeft() ? RightEdge() - x : x;
  if (past_edge && advance < 0 && first_ > ShownPosition(0)) return Whole(shown, first_ - 1, -1);
  return laid_out_from_ + IndexIn(layout.lineAt(0), advance + shift_ + base_);
}

qreal LineView::AdvanceIn(const QTextLine& line, qsizetype index) const {
  const qreal x = line.cursorToX(Int(index));
  return RightToLeft() ? AlignedWidth(line) - x : x;
}

int LineView::IndexIn(const QTextLine& line, qreal advance, QTextLine::CursorPosition edge) const {
  return line.xToCursor(RightToLeft() ? AlignedWidth(line) - advance : advance, edge);
}

LineView::LaidOut LineView::LayOut(QTextLayout& layout, const ShownText& shown, ShownPosition first,
                                   ShownPosition last) const {
  const ShownPosition from = TabsCountedFrom(shown, first);
  const QString text = shown.Mid(from, last);
  layout.setText(text);
  layout.setFont(font_);
  QTextOption option;
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  // Laid out whole, the text runs in the direction of its first strong
  // letter, the pre-edit's included, as in the platform's line edit.
  const bool whole = LaidOutWhole(shown);
  option.setTextDirection(!whole                 ? direction_
                          : text.isRightToLeft() ? Qt::RightToLeft
                                                 : Qt::LeftToRight);
  layout.setTextOption(option);
  if (!shown.preedit.isEmpty()) {
    QList<QTextLayout::FormatRange> formats;
    const qsizetype offset = shown.PreeditStart() - from;
    for (QTextLayout::FormatRange format : preedit_formats_) {
      const qsizetype start = std::max<qsizetype>(0, offset + format.start);
      const qsizetype end = std::min(text.size(), offset + format.start + format.length);
      if (start >= end) continue;
      format.start = Int(start);
      format.length = Int(end - start);
      formats.append(format);
    }
    layout.setFormats(formats);
  }
  layout.setCacheEnabled(true);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QTextLine line = layout.lineAt(0);
  return {from, AdvanceIn(line, first - from) - AdvanceIn(line, 0)};
}

ShownPosition LineView::TabsCountedFrom(const ShownText& shown, ShownPosition first) {
  const ShownPosition reach = std::max(ShownPosition(0), first - kDirectionReach);
  for (ShownPosition at = first; at > reach; at = at - 1) {
    if (shown.At(at - 1) == QLatin1Char('\t')) return at;
  }
  return reach == ShownPosition(0) ? reach : first;
}

void LineView::ShowAtRightEdge(const ShownText& shown, ShownPosition position, int room, bool far) {
  StartBefore(shown, position, room, far);
  // A tab is as wide as the way to its stop, counted from where the layout
  // starts: laid out from the view's start, the text before the position
  // may be wider than it was measured. The view moves on until it fits.
  for (int tries = 0; tries < kRightEdgeTries && EdgeAdvance(shown, position, far) > room;
       ++tries) {
    const ShownPosition before = first_;
    StartBefore(shown, position, room - (EdgeAdvance(shown, position, far) - room), far);
    if (first_ <= before) {
      first_ = Whole(shown, before + 1, 1);
      shift_ = 0;
      Invalidate();
    }
  }
  if (EdgeAdvance(shown, position, far) > room) {
    first_ = position;
    shift_ = 0;
    Invalidate();
  }
}

void LineView::StartBefore(const ShownText& shown, ShownPosition position, int room, bool far) {
  Direction(shown);
  Invalidate();
  QTextLayout part;
  ShownPosition from = position;
  LaidOut laid_out;
  qreal width = 0;
  for (qsizetype reach = Reach(room);; reach *= 2) {
    from = Whole(shown, std::max(ShownPosition(0), position - reach), -1);
    laid_out = LayOut(part, shown, from, position);
    width = (far && position == shown.End() ? part.lineAt(0).naturalTextWidth()
                                            : AdvanceIn(part.lineAt(0), position - laid_out.from)) -
            laid_out.base;
    if (width >= room || from == ShownPosition(0)) break;
  }
  if (width < room) {
    first_ = ShownPosition(0);
    shift_ = 0;
    return;
  }
  // The view starts a whole number of pixels before the position, as it
  // would from the text's start.
  const QTextLine line = part.lineAt(0);
  const qreal start = std::round(width) - room + laid_out.base + AdvanceIn(line, 0);
  const int first =
      std::max(Int(from - laid_out.from), IndexIn(line, start, QTextLine::CursorOnCharacter));
  first_ = laid_out.from + first;
  shift_ = std::max(0.0, start - AdvanceIn(line, first));
}

int LineView::RightEdge() const { return width_ - kRightToLeftInset; }

int LineView::Room() const { return RightToLeft() ? RightEdge() : width_ - 1; }

qsizetype LineView::Reach(int pixels) const {
  const int character = std::max(1, QFontMetrics(font_).averageCharWidth());
  return std::max(16, pixels / character * 2 + 16);
}

}  // namespace shell
