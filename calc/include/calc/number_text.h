// The text of a written number, held in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace calc {

// At most 23 characters, so the text lives in the value itself: writing a
// number allocates nothing, and handing the text on copies a few words.
class NumberText {
 public:
  constexpr NumberText() = default;
  // A longer text throws std::length_error.
  constexpr explicit NumberText(std::string_view text)
      : length_(static_cast<std::uint8_t>(text.size())) {
    if (text.size() > kMaxLength)
      throw std::length_error("a number's text is at most 23 characters");
    std::char_traits<char>::copy(characters_, text.data(), text.size());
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

  char characters_[kMaxLength] = {};
  std::uint8_t length_ = 0;
};

}  // namespace calc
