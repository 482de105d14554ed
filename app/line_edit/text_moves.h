// Where the cursor goes by character and by word in a line's text. Each move
// looks only at the text it passes over, and at most kWordReach characters of
// it, so its cost does not grow with the line.
#pragma once

#include <QString>

#include <utility>

#include "positions.h"

namespace shell {

// The furthest a word move goes, and the most of a word that a double click
// selects on either side of the click: a word longer than this is taken in
// pieces of this size, well beyond the width of any view.
inline constexpr qsizetype kWordReach = 4096;

// The next and the previous boundary between characters as the user sees
// them (a base letter with its marks, a surrogate pair).
TextPosition NextCharacter(const QString& text, TextPosition position);
TextPosition PreviousCharacter(const QString& text, TextPosition position);

// Word moves: a word ends at a blank or a punctuation mark, and a run of
// punctuation is a word too; forwards the blanks after a word are skipped,
// backwards those before the cursor.
TextPosition NextWord(const QString& text, TextPosition position);
TextPosition PreviousWord(const QString& text, TextPosition position);

// The word that a double click at the position selects, without the blanks
// after it: [first, second).
std::pair<TextPosition, TextPosition> WordAt(const QString& text, TextPosition position);

}  // namespace shell
