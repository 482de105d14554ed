// The part of a line's text that is in view, laid out on its own.
#pragma once

#include <QFont>
#include <QTextLayout>

#include <memory>

#include "positions.h"
#include "shown_text.h"

namespace shell {

// Where a line's text is in view, scrolled as the platform's line edit
// scrolls it when it paints: the cursor just inside the edge it left by, and
// a text whose far end is in view filling the width.
//
// A text of at most kDirectionReach characters is laid out whole, as the
// platform's is, and scrolled by whole pixels from its left; there every
// position is where the platform's line edit puts it. A longer one keeps the
// first character in view and how many pixels of it lie before the line,
// and only the characters from there to the far edge are laid out, so that
// a key costs the same at any length of text. Its tab stops are counted from
// the text's start, or from a tab at most kDirectionReach characters before
// the view.
//
// The text runs in the direction of its first strong letter, as a line
// edit's does: from the right edge for Arabic or Hebrew. In a long text,
// positions along the line are kept as advances from the edge the text
// starts at, and turned into x only for the caller.
class LineView {
 public:
  void SetFont(const QFont& font);
  // The input method's look of its pre-edit text, by offsets in it. It is
  // laid out with the text, as in the platform's line edit, where it can
  // change how letters join and so how wide they are.
  void SetPreeditFormats(const QList<QTextLayout::FormatRange>& formats);
  // The width of the line in which the text is drawn.
  void SetWidth(int width);
  // After the shown text's `length` characters at `position` made way for
  // `inserted` characters.
  void TextReplaced(ShownPosition position, qsizetype length, qsizetype inserted);
  // Scrolls, if need be, to show the cursor of the shown text; the line
  // calls it as it paints, as the platform's line edit scrolls.
  void Reveal(const ShownText& shown);
  // The direction of the text, the pre-edit left out: that of its first
  // strong letter within kDirectionReach characters, left to right if it
  // has none there.
  Qt::LayoutDirection Direction(const ShownText& shown);

  static constexpr qsizetype kDirectionReach = 4096;

  // The characters in view and a few beyond, laid out from First(); drawn
  // with their left at OriginX() from the line's left.
  const QTextLayout& Layout(const ShownText& shown);
  ShownPosition First() const { return first_; }
  // Where the layout's text starts: at First(), or before it where tabs are
  // counted from.
  ShownPosition LaidOutFrom() const { return laid_out_from_; }
  qreal OriginX(const ShownText& shown);
  // The x of the boundary before the position, from the line's start; out
  // of view, left or right of the line.
  int X(const ShownText& shown, ShownPosition position);
  // The position in view nearest to x; past_edge, one character before the
  // view for an x before the line, so that a drag past the edge scrolls.
  ShownPosition PositionAt(const ShownText& shown, int x, bool past_edge = false);

 private:
  void Invalidate() { layout_.reset(); }
  // Whether the shown text is laid out whole and scrolled by pixels, as the
  // platform's line edit does: one of at most kDirectionReach characters.
  bool LaidOutWhole(const ShownText& shown) const;
  void RevealInWhole(const ShownText& shown);
  // Where a layout starts, and the advance of the first character asked
  // for in it.
  struct LaidOut {
    ShownPosition from;
    qreal base = 0;
  };
  // Lays out the shown characters [first, last) on one line into layout,
  // with those before them that put its tabs where they stop in the whole
  // text.
  LaidOut LayOut(QTextLayout& layout, const ShownText& shown, ShownPosition first,
                 ShownPosition last) const;
  // Where the tabs and the whole pixels from first on are counted from: the
  // start of the text or the character after a tab, within kDirectionReach
  // before first; first itself if there is neither.
  static ShownPosition TabsCountedFrom(const ShownText& shown, ShownPosition first);
  // Shows the position `room` pixels from the line's starting edge, or the
  // text from its start if all before the position fits; the text's end by
  // its far edge if `far`, else by its boundary.
  void ShowAtRightEdge(const ShownText& shown, ShownPosition position, int room, bool far);
  // Starts the view so that the position lies `room` pixels from its start,
  // measured in a layout of the text before it.
  void StartBefore(const ShownText& shown, ShownPosition position, int room, bool far);
  // The advance of the boundary before the position, from the view's
  // starting edge; -1 before the view, past the width after it.
  int Advance(const ShownText& shown, ShownPosition position);
  // The same, but with `far`, at the text's end that of the whole text's
  // far edge: in a right-to-left text ending in digits, the digits lie
  // beyond the end's boundary.
  int EdgeAdvance(const ShownText& shown, ShownPosition position, bool far);
  // In a laid out line, the advance of a boundary from the edge the text
  // starts at, and the boundary nearest to an advance.
  qreal AdvanceIn(const QTextLine& line, qsizetype index) const;
  int IndexIn(const QTextLine& line, qreal advance,
              QTextLine::CursorPosition edge = QTextLine::CursorBetweenCharacters) const;
  bool RightToLeft() const { return direction_ == Qt::RightToLeft; }
  // The x from which a right-to-left text runs leftwards.
  int RightEdge() const;
  // The farthest advance from the starting edge at which the cursor shows.
  int Room() const;
  // A number of characters that surely fills `pixels`, at the first guess.
  qsizetype Reach(int pixels) const;

  QFont font_;
  QList<QTextLayout::FormatRange> preedit_formats_;
  int width_ = 0;
  ShownPosition first_;
  qreal shift_ = 0;
  std::unique_ptr<QTextLayout> layout_;
  ShownPosition laid_out_from_;
  qreal base_ = 0;  // the advance of first_ in the layout
  ShownPosition laid_out_end_;
  Qt::LayoutDirection direction_ = Qt::LeftToRight;
  bool direction_known_ = false;
  // Whether the text was laid out whole when last revealed, and then the
  // pixels from the layout's left edge to the line's.
  bool whole_ = true;
  int scroll_ = 0;
};

}  // namespace shell
