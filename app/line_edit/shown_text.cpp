/*
 * Maps between offsets in the stored text and offsets in the text as shown, where the pre-edit
 * text stands at the cursor. Characters before the cursor keep their offset, and those from the
 * cursor on are shown further along by the pre-edit text's length. The lookups of a single
 * position, of a character and of a range each apply that rule themselves, so a change to it has
 * to reach all of them.
 */
#include "shown_text.h"

#include <QStringView>

#include <algorithm>

namespace shell {
namespace {

// Control characters take no room of their own and would break the line;
// they are shown as blanks, and tabs as they are.
bool ShownAsBlank(QChar character) {
  return (character.unicode() < 0x20 && character != QLatin1Char('\t')) ||
         character == QChar::LineSeparator || character == QChar::ParagraphSeparator ||
         character == QChar::ObjectReplacementCharacter;
}

}  // namespace

ShownPosition ShownText::Shown(TextPosition position) const {
  return position == cursor ? ShownCursor() : ShownCharacter(position);
}

ShownPosition ShownText::ShownCharacter(TextPosition position) const {
  return ShownPosition(position < cursor ? position.value() : position.value() + preedit.size());
}

TextPosition ShownText::InText(ShownPosition position) const {
  // With the cursor at 3 and 4 pre-edit characters, shown 5 gives max(3, 1) = 3 and shown 9 gives
  // 5.
  const qsizetype value = position.value();
  if (value <= cursor.value()) return TextPosition(value);
  return std::max(cursor, TextPosition(value - preedit.size()));
}

QChar ShownText::At(ShownPosition position) const {
  const qsizetype value = position.value();
  if (value < cursor.value()) return text[value];
  if (value < cursor.value() + preedit.size()) return preedit[value - cursor.value()];
  return text[value - preedit.size()];
}

QString ShownText::Mid(ShownPosition from, ShownPosition to) const {
  const qsizetype first = from.value();
  const qsizetype last = to.value();
  const qsizetype at = cursor.value();
  QString part;
  if (preedit.isEmpty() || last <= at) {
    part = text.mid(first, last - first);
  } else {
    part.reserve(last - first);
    const qsizetype preedit_end = at + preedit.size();
    if (first < at) part += QStringView(text).mid(first, at - first);
    const qsizetype from_preedit = std::max(first, at);
    // Past the pre-edit text the length would be negative, which mid() takes as all the rest.
    part += QStringView(preedit).mid(
        from_preedit - at, std::max<qsizetype>(0, std::min(last, preedit_end) - from_preedit));
    const qsizetype after = std::max(first, preedit_end);
    if (after < last) part += QStringView(text).mid(after - preedit.size(), last - after);
  }
  for (QChar& character : part) {
    if (ShownAsBlank(character)) character = QLatin1Char(' ');
  }
  return part;
}

}  // namespace shell
