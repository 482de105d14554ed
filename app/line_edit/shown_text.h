// A line's text as shown: with the input method's pre-edit text at the cursor.
#pragma once

#include <QString>

#include "positions.h"

namespace shell {

struct ShownText {
  const QString& text;
  TextPosition cursor;
  const QString& preedit;
  qsizetype preedit_cursor;  // within the pre-edit text

  ShownPosition End() const { return ShownPosition(text.size() + preedit.size()); }
  ShownPosition PreeditStart() const { return ShownPosition(cursor.value()); }
  ShownPosition ShownCursor() const { return ShownPosition(cursor.value() + preedit_cursor); }
  // The boundary before the text's character at the position; the cursor
  // itself is shown where the pre-edit text puts it.
  ShownPosition Shown(TextPosition position) const;
  // Where the text's character at the position is shown: after the
  // pre-edit text from the cursor on.
  ShownPosition ShownCharacter(TextPosition position) const;
  // The text's boundary at or before a shown one: within the pre-edit text,
  // the cursor.
  TextPosition InText(ShownPosition position) const;
  QChar At(ShownPosition position) const;
  // The shown characters [first, last), each control character a blank.
  QString Mid(ShownPosition first, ShownPosition last) const;
};

}  // namespace shell
