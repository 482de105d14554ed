/*
 * Works out where the cursor lands when it moves by a user-perceived character or by a word, and
 * where the word around a position starts and ends. Each scan covers a bounded stretch of the
 * text, so its cost does not grow with the text's length. Word moves skip runs of one class of
 * character: blanks, ASCII punctuation, or everything else. Nothing is stored here; callers get
 * positions back and apply them themselves.
 */
#include "text_moves.h"

#include <QStringView>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace shell {
namespace {

// Enough characters around a position to hold the user-perceived character
// at it, whatever marks follow a base letter in practice.
constexpr qsizetype kCharacterReach = 32;

bool IsBlank(QChar character) { return character.isSpace(); }

bool IsPunctuation(QChar character) {
  return character.unicode() < 0x80 &&
         QStringView(u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\").contains(character);
}

// A word character: neither blank nor punctuation.
bool IsWordCharacter(QChar character) { return !IsBlank(character) && !IsPunctuation(character); }

// The boundaries finder, over the text near the position, at the position.
QTextBoundaryFinder NearbyFinder(const QString& text, qsizetype position, qsizetype& first) {
  // The finder reads the text in place, so the text must outlive it unchanged. Its boundaries
  // count from first, which callers add back: for position 100 in a long text, first is 68 and the
  // finder stands at 32.
  first = std::max<qsizetype>(0, position - kCharacterReach);
  const qsizetype last = std::min(text.size(), position + kCharacterReach);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + first, last - first);
  finder.setPosition(position - first);
  return finder;
}

// Moves forwards over the characters that pass, within the reach.
template <typename Passes>
qsizetype SkipForward(const QString& text, qsizetype position, qsizetype limit, Passes passes) {
  while (position < limit && passes(text[position])) ++position;
  return position;
}

template <typename Passes>
qsizetype SkipBackward(const QString& text, qsizetype position, qsizetype limit, Passes passes) {
  while (position > limit && passes(text[position - 1])) --position;
  return position;
}

// A reach may end within a surrogate pair; the pair is taken whole.
qsizetype WholePair(const QString& text, qsizetype position, int direction) {
  // Between a high surrogate at 4 and a low one at 5, position 5 becomes 6 going forwards and 4
  // going backwards, which may pass the limit by one.
  if (position > 0 && position < text.size() && text[position].isLowSurrogate() &&
      text[position - 1].isHighSurrogate()) {
    return position + (direction > 0 ? 1 : -1);
  }
  return position;
}

// The next word's start, looking no further than the limit.
TextPosition NextWordWithin(const QString& text, qsizetype position, qsizetype limit) {
  // Skips one run, then the blanks after it. In "ab, cd" 0 leads to 2, as the comma is a run of
  // its own, and 2 leads to 4. Starting on a blank, the first skip moves nothing.
  if (position < limit && IsPunctuation(text[position])) {
    position = SkipForward(text, position, limit, IsPunctuation);
  } else {
    position = SkipForward(text, position, limit, IsWordCharacter);
  }
  return TextPosition(WholePair(text, SkipForward(text, position, limit, IsBlank), 1));
}

}  // namespace

TextPosition NextCharacter(const QString& text, TextPosition at) {
  const qsizetype position = at.value();
  if (position >= text.size()) return TextPosition(text.size());
  qsizetype first = 0;
  QTextBoundaryFinder finder = NearbyFinder(text, position, first);
  const qsizetype next = finder.toNextBoundary();
  // The finder gives -1 when it has no further boundary; one code unit on still makes progress.
  return TextPosition(next < 0 ? position + 1 : first + next);
}

TextPosition PreviousCharacter(const QString& text, TextPosition at) {
  const qsizetype position = at.value();
  if (position <= 0) return TextPosition(0);
  qsizetype first = 0;
  QTextBoundaryFinder finder = NearbyFinder(text, position, first);
  const qsizetype previous = finder.toPreviousBoundary();
  return TextPosition(previous < 0 ? position - 1 : first + previous);
}

TextPosition NextWord(const QString& text, TextPosition at) {
  return NextWordWithin(text, at.value(), std::min(text.size(), at.value() + kWordReach));
}

TextPosition PreviousWord(const QString& text, TextPosition at) {
  const qsizetype limit = std::max<qsizetype>(0, at.value() - kWordReach);
  // Blanks go first here, the reverse of the forward move, so that the result is a run's start: in
  // "ab, cd" 4 leads to 2. The check against the limit also keeps the index below from reaching
  // -1.
  qsizetype position = SkipBackward(text, at.value(), limit, IsBlank);
  if (position > limit && IsPunctuation(text[position - 1])) {
    position = SkipBackward(text, position, limit, IsPunctuation);
  } else {
    position = SkipBackward(text, position, limit, IsWordCharacter);
  }
  return TextPosition(WholePair(text, position, -1));
}

// Searching back from one past the position keeps a word's first character with its own word: in
// "ab cd" 3 gives 3 to 5. The blanks that the forward move took are then trimmed, but not to
// before the position, so 2, the blank, gives 0 to 2.
std::pair<TextPosition, TextPosition> WordAt(const QString& text, TextPosition position) {
  const TextPosition first = PreviousWord(text, std::min(position + 1, TextPosition(text.size())));
  TextPosition last =
      NextWordWithin(text, first.value(), std::min(text.size(), position.value() + kWordReach));
  while (last > position && last > first && IsBlank(text[last.value() - 1])) last = last - 1;
  return {first, last};
}

}  // namespace shell
