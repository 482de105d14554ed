// Where the operator of an input line stands.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace calc {

// Each operator beats the ones after it in this list wherever they stand.
inline constexpr std::string_view kOperatorsByPrecedence = "/*-+";

// The position of the operator that a text is evaluated by: the first
// occurrence of the earliest operator in kOperatorsByPrecedence that the text
// holds; npos where it holds none. One library search per operator, in that
// order, stopping at the first that finds one.
inline std::size_t FindOperatorBySearch(std::string_view text) {
  for (const char op : kOperatorsByPrecedence) {
    if (const std::size_t found = text.find(op); found != std::string_view::npos) return found;
  }
  return std::string_view::npos;
}

namespace find_operator_detail {

// Every character's rank as an operator: 0 for the rest, and higher for an
// operator that beats others.
inline constexpr std::array<std::uint8_t, 256> kOperatorRanks = [] {
  std::array<std::uint8_t, 256> ranks{};
  for (std::size_t i = 0; i < kOperatorsByPrecedence.size(); ++i) {
    ranks[static_cast<unsigned char>(kOperatorsByPrecedence[i])] =
        static_cast<std::uint8_t>(kOperatorsByPrecedence.size() - i);
  }
  return ranks;
}();

}  // namespace find_operator_detail

// FindOperatorBySearch's answer in a single pass that chooses with
// conditional moves rather than branches: which operator a line holds, and
// where, cannot be predicted from one line to the next.
inline std::size_t FindOperatorInOnePass(std::string_view text) {
  unsigned best = 0;
  std::size_t position = std::string_view::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned rank = find_operator_detail::kOperatorRanks[static_cast<unsigned char>(text[i])];
    position = rank > best ? i : position;
    best = rank > best ? rank : best;
  }
  return position;
}

// Up to this length a text is searched in a single pass; beyond it, the
// library's searches are faster.
inline constexpr std::size_t kSinglePassLimit = 32;

// FindOperatorBySearch, through the single pass for lines of everyday length.
inline std::size_t FindOperator(std::string_view text) {
  if (text.size() <= kSinglePassLimit) return FindOperatorInOnePass(text);
  return FindOperatorBySearch(text);
}

}  // namespace calc
