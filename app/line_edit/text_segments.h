// The pieces of a line's text that assistive technology reads by: a
// character, a word, a sentence. Each is found by looking only near its
// offset, at most kWordReach characters away, so that a query costs the
// same at any length of text; a longer piece is cut at that reach.
#pragma once

#include <QString>

namespace shell {

enum class SegmentKind { kCharacter, kWord, kSentence };

// The characters [start, end); none is {-1, -1}.
struct TextSegment {
  qsizetype start = -1;
  qsizetype end = -1;

  bool operator==(const TextSegment&) const = default;
};

// The piece that holds the character at the offset; none at the end.
TextSegment SegmentAt(const QString& text, qsizetype offset, SegmentKind kind);
// The piece before that one; at the end, the last piece.
TextSegment SegmentBefore(const QString& text, qsizetype offset, SegmentKind kind);
// The piece after that one.
TextSegment SegmentAfter(const QString& text, qsizetype offset, SegmentKind kind);

}  // namespace shell
