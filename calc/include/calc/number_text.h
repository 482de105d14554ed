// The text of a written number, held in place.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace calc {

// At most 23 characters, so the text lives in the value itself: writing a
// number allocates nothing, and handing the text on copies a few words.
class NumberText {
 public:
  // The storage a writer is given. It is larger than the longest text, so
  // that a writer may store whole blocks of characters past the text's end.
  static constexpr std::size_t kRoom = 32;
  using Room = std::span<char, kRoom>;

  constexpr NumberText() : characters_{} {}
  // A longer text throws std::length_error.
  constexpr explicit NumberText(std::string_view text) : characters_{} {
    CheckLength(text.size());
    std::char_traits<char>::copy(characters_, text.data(), text.size());
    length_ = static_cast<std::uint8_t>(text.size());
  }
  // The text that write(Room) puts straight into the value's own storage,
  // its length being what write returns; so a text is not copied from the
  // writer's buffer into this one. A longer text throws std::length_error.
  template <typename Write>
  requires std::invocable<Write&, Room>
  explicit NumberText(Write write) {
    const std::size_t length = write(Room(characters_));
    CheckLength(length);
    length_ = static_cast<std::uint8_t>(length);
  }

  constexpr std::string_view View() const { return {characters_, length_}; }
  constexpr operator std::string_view() const { return View(); }

  friend constexpr bool operator==(const NumberText& text, std::string_view other) {
    return text.View() == other;
  }
  friend constexpr bool operator==(const NumberText& a, const NumberText& b) {
    return a.View() == b.View();
  }

 private:
  static constexpr std::size_t kMaxLength = 23;

  static constexpr void CheckLength(std::size_t length) {
    if (length > kMaxLength) throw std::length_error("a number's text is at most 23 characters");
  }

  // Only the first length_ characters are the text. A writer's room is not
  // cleared first: what it leaves past the text is never read.
  char characters_[kRoom];
  std::uint8_t length_ = 0;
};

}  // namespace calc
