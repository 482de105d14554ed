/*
 * Finds the cursor's stops in a text: by character with Qt's grapheme boundaries, by word with a
 * simple division into blanks, punctuation and the rest. The functions keep no state; each takes a
 * position and returns another, stopping at the ends of the text. WordAt joins the two word moves,
 * back to a word's start and then forward to its end.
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
  return QStringView(u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\").contains(character);
}

// The boundaries finder, over the text near the position, at the position.
QTextBoundaryFinder NearbyFinder(const QString& text, qsizetype position, qsizetype& first) {
  // The caller adds first to the finder's result to get a position in the whole text. For position
  // 100 in a long text the finder sees 68 to 132 and stands at 32.
  first = std::max<qsizetype>(0, position - kCharacterReach);
  const qsizetype last = std::min(text.size(), position + kCharacterReach);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + first, last - first);
  finder.setPosition(position - first);
  return finder;
}

}  // namespace

qsizetype NextCharacter(const QString& text, qsizetype position) {
  if (position >= text.size()) return text.size();
  qsizetype first = 0;
  QTextBoundaryFinder finder = NearbyFinder(text, position, first);
  const qsizetype next = finder.toNextBoundary();
  // With no boundary found, one code unit is passed so that the cursor still moves.
  return next < 0 ? position + 1 : first + next;
}

qsizetype PreviousCharacter(const QString& text, qsizetype position) {
  if (position <= 0) return 0;
  qsizetype first = 0;
  QTextBoundaryFinder finder = NearbyFinder(text, position, first);
  const qsizetype previous = finder.toPreviousBoundary();
  return previous < 0 ? position - 1 : first + previous;
}

// In "foo, bar", 0 leads to 3, before the comma, and 3 leads to 5, past the comma and the blank.
qsizetype NextWord(const QString& text, qsizetype position) {
  const qsizetype end = text.size();
  if (position < end && IsPunctuation(text[position])) {
    while (position < end && IsPunctuation(text[position])) ++position;
  } else {
    while (position < end && !IsBlank(text[position]) && !IsPunctuation(text[position])) {
      ++position;
    }
  }
  while (position < end && IsBlank(text[position])) ++position;
  return position;
}

qsizetype PreviousWord(const QString& text, qsizetype position) {
  while (position > 0 && IsBlank(text[position - 1])) --position;
  if (position > 0 && IsPunctuation(text[position - 1])) {
    while (position > 0 && IsPunctuation(text[position - 1])) --position;
  } else {
    while (position > 0 && !IsBlank(text[position - 1]) && !IsPunctuation(text[position - 1])) {
      --position;
    }
  }
  return position;
}

std::pair<qsizetype, qsizetype> WordAt(const QString& text, qsizetype position) {
  // One further on, so that a position at a word's start finds that word: in "one two", going back
  // from 5 gives 4, while from 4 it would give 0.
  const qsizetype first = PreviousWord(text, std::min(position + 1, text.size()));
  qsizetype last = NextWord(text, first);
  while (last > position && last > first && IsBlank(text[last - 1])) --last;
  return {first, last};
}

}  // namespace shell
