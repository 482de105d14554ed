// The part of a line's text that is in view, laid out on its own.
#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

#include <memory>

namespace shell {

// The text as shown: the line's text with the input method's pre-edit text
// at the cursor. Positions are those of the shown text.
struct ShownText {
  const QString& text;
  qsizetype cursor;
  const QString& preedit;
  qsizetype preedit_cursor;  // within the pre-edit text

  qsizetype Size() const { return text.size() + preedit.size(); }
  qsizetype ShownCursor() const { return cursor + preedit_cursor; }
  QChar At(qsizetype position) const;
  // The shown characters [first, last), each control character a blank.
  QString Mid(qsizetype first, qsizetype last) const;
};

// Keeps where the view starts: the first character in view and how many
// pixels of it lie left of the line. Only the characters from there to the
// right edge are laid out, so that a key costs the same at any length of
// text. Scrolls as a line edit does: the cursor just inside the edge it
// left by, and a text whose end is in view filling the width.
class LineView {
 public:
  void SetFont(const QFont& font);
  // The width of the line in which the text is drawn.
  void SetWidth(int width);
  // After the text's `length` characters at `position` made way for
  // `inserted` characters, or the pre-edit text changed.
  void TextReplaced(qsizetype position, qsizetype length, qsizetype inserted);
  // Scrolls, if need be, to show the cursor of the shown text.
  void Reveal(const ShownText& shown);

  // The characters in view and a few beyond, laid out from First(); drawn
  // Shift() pixels left of the line's start.
  const QTextLayout& Layout(const ShownText& shown);
  qsizetype First() const { return first_; }
  int Shift() const { return shift_; }
  // The x of the boundary before the position, from the line's start; out
  // of view, left or right of the line.
  int X(const ShownText& shown, qsizetype position);
  // The position nearest to x; one character beyond the view for an x
  // beyond the line, so that a drag past the edge scrolls.
  qsizetype PositionAt(const ShownText& shown, int x);

 private:
  void Invalidate() { layout_.reset(); }
  // Lays out the shown characters [first, last) on one line into layout.
  void LayOut(QTextLayout& layout, const ShownText& shown, qsizetype first, qsizetype last) const;
  // Shows the position at the line's right edge, or the text from its
  // start if all before the position fits.
  void ShowAtRightEdge(const ShownText& shown, qsizetype position);
  // A number of characters that surely fills `pixels`, at the first guess.
  qsizetype Reach(int pixels) const;

  QFont font_;
  int width_ = 0;
  qsizetype first_ = 0;
  int shift_ = 0;
  std::unique_ptr<QTextLayout> layout_;
  qsizetype laid_out_end_ = 0;
};

}  // namespace shell
