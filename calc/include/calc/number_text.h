// The text of a written number, held in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace calc {

class TextWriter;

// At most 23 characters, so the text lives in the value itself: writing a
// number allocates nothing, and handing the text on copies a few words.
class NumberText {
 public:
  static constexpr std::size_t kMaxLength = 23;

  constexpr NumberText() = default;
  // A text fixed when compiling, such as "NAN".
  consteval explicit NumberText(std::string_view text)
      : length_(static_cast<std::uint8_t>(text.size())) {
    if (text.size() > kMaxLength) throw "a number's text is at most 23 characters long";
    for (std::size_t i = 0; i < text.size(); ++i) characters_[i] = text[i];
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
  friend class TextWriter;

  // Room for the longest text and for the writer's 16-character blocks.
  char characters_[32] = {};
  std::uint8_t length_ = 0;
};

}  // namespace calc
