// Positions in a line: between the characters of its text, or of its text as
// shown, with the input method's pre-edit text at the cursor. The two are
// different types, so that one cannot be passed where the other is meant.
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <compare>

namespace shell {

template <typename Tag>
class Position {
 public:
  constexpr Position() = default;
  constexpr explicit Position(qsizetype value) : value_(value) {}

  constexpr qsizetype value() const { return value_; }
  constexpr auto operator<=>(const Position&) const = default;
  constexpr Position operator+(qsizetype count) const { return Position(value_ + count); }
  constexpr Position operator-(qsizetype count) const { return Position(value_ - count); }
  constexpr qsizetype operator-(Position other) const { return value_ - other.value_; }

 private:
  qsizetype value_ = 0;
};

using TextPosition = Position<struct TextPositionTag>;
using ShownPosition = Position<struct ShownPositionTag>;

// Where the cursor and the other end of the selection are.
struct Caret {
  TextPosition cursor;
  TextPosition anchor;

  bool operator==(const Caret&) const = default;
  bool HasSelection() const { return cursor != anchor; }
  TextPosition Start() const { return std::min(cursor, anchor); }
  TextPosition End() const { return std::max(cursor, anchor); }
};

}  // namespace shell
