// Where the cursor goes by character and by word in a line's text. Each move
// looks only at the text it passes over, so its cost does not grow with the
// line.
#pragma once

#include <QString>

#include <utility>

namespace shell {

// The next and the previous boundary between characters as the user sees
// them (a base letter with its marks, a surrogate pair).
qsizetype NextCharacter(const QString& text, qsizetype position);
qsizetype PreviousCharacter(const QString& text, qsizetype position);

// Word moves: a word ends at a blank or a punctuation mark, and a run of
// punctuation is a word too; forwards the blanks after a word are skipped,
// backwards those before the cursor.
qsizetype NextWord(const QString& text, qsizetype position);
qsizetype PreviousWord(const QString& text, qsizetype position);

// The word that a double click at the position selects, without the blanks
// after it: [first, second).
std::pair<qsizetype, qsizetype> WordAt(const QString& text, qsizetype position);

}  // namespace shell
