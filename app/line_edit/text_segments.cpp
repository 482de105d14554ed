/*
 * Finds where a piece of text starts and ends by running Qt's boundary finder over a window of the
 * text around the offset. The three functions check the offset, then ask a NearbyBoundaries for
 * the edges; the piece before or after starts from what SegmentAt finds and opens a second window
 * centred on that edge.
 */
#include "text_segments.h"

#include <QTextBoundaryFinder>

#include <algorithm>

#include "text_moves.h"

namespace shell {
namespace {

QTextBoundaryFinder::BoundaryType FinderType(SegmentKind kind) {
  switch (kind) {
    case SegmentKind::kCharacter:
      return QTextBoundaryFinder::Grapheme;
    case SegmentKind::kWord:
      return QTextBoundaryFinder::Word;
    case SegmentKind::kSentence:
      return QTextBoundaryFinder::Sentence;
  }
  return QTextBoundaryFinder::Grapheme;
}

// The boundaries within the reach around a position. Between words, only a
// word's start or end counts: the blanks after a punctuation mark go with
// it, as Qt's own line edit reports them.
class NearbyBoundaries {
 public:
  // The finder reads the text's own characters without a copy, so the text must stay alive and
  // unchanged as long as this object. Its positions count from first_: around 5000 the window
  // starts at 904, and text position 5000 is the finder's 4096.
  NearbyBoundaries(const QString& text, qsizetype around, SegmentKind kind)
      : kind_(kind),
        first_(std::max<qsizetype>(0, around - kWordReach)),
        last_(std::min(text.size(), around + kWordReach)),
        finder_(FinderType(kind), text.constData() + first_, last_ - first_) {}

  // The last boundary at or before the position.
  qsizetype AtOrBefore(qsizetype position) {
    finder_.setPosition(position - first_);
    if (finder_.isAtBoundary() && Counts()) return position;
    return Previous();
  }
  // The first boundary after the position.
  qsizetype After(qsizetype position) {
    finder_.setPosition(position - first_);
    for (;;) {
      if (finder_.toNextBoundary() < 0) return last_;
      if (Counts()) return first_ + finder_.position();
    }
  }
  // The last boundary before the position.
  qsizetype Before(qsizetype position) {
    finder_.setPosition(position - first_);
    return Previous();
  }

 private:
  qsizetype Previous() {
    for (;;) {
      if (finder_.toPreviousBoundary() < 0) return first_;
      if (Counts()) return first_ + finder_.position();
    }
  }
  // The window's own edges count even inside a word, which is how a long word is cut. In "ab, cd"
  // position 3 has neither reason and is passed over, so offset 2 gives [2, 4).
  bool Counts() const {
    const qsizetype position = finder_.position();
    return kind_ != SegmentKind::kWord || position == 0 || position == last_ - first_ ||
           (finder_.boundaryReasons() &
            (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem));
  }

  SegmentKind kind_;
  qsizetype first_;
  qsizetype last_;
  QTextBoundaryFinder finder_;
};

}  // namespace

TextSegment SegmentAt(const QString& text, qsizetype offset, SegmentKind kind) {
  if (offset < 0 || offset >= text.size()) return {};
  NearbyBoundaries boundaries(text, offset, kind);
  const qsizetype start = boundaries.AtOrBefore(offset);
  return {start, boundaries.After(start)};
}

TextSegment SegmentBefore(const QString& text, qsizetype offset, SegmentKind kind) {
  if (offset < 0 || offset > text.size()) return {};
  // At the text's end no character lies at the offset, so the offset itself closes the last piece;
  // elsewhere the piece before ends where this one starts.
  const qsizetype end = offset == text.size() ? offset : SegmentAt(text, offset, kind).start;
  if (end <= 0) return {};
  NearbyBoundaries boundaries(text, end, kind);
  return {boundaries.Before(end), end};
}

TextSegment SegmentAfter(const QString& text, qsizetype offset, SegmentKind kind) {
  if (offset < 0 || offset >= text.size()) return {};
  const qsizetype start = SegmentAt(text, offset, kind).end;
  if (start >= text.size()) return {};
  NearbyBoundaries boundaries(text, start, kind);
  return {start, boundaries.After(start)};
}

}  // namespace shell
