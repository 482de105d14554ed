// The single pass that finds a line's operator against the library's
// searches, on texts on both sides of the length where the two ways switch.
#include "find_operator.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

namespace calc {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

TEST(FindOperatorTest, TheHighestOperatorWinsWhereverItStands) {
  const struct {
    std::string_view text;
    std::size_t position;
  } cases[] = {
      {"", kNone},  {"12.5", kNone}, {"12.5*4", 4}, {"1+2*3", 3}, {"1*2/3", 3},
      {"8/2/2", 1}, {"-5-3", 0},     {"1e+5+2", 2}, {"7-+2", 1},  {"+", 0},
  };
  for (const auto& [text, position] : cases) {
    EXPECT_EQ(FindOperatorInOnePass(text), position) << text;
    EXPECT_EQ(FindOperatorBySearch(text), position) << text;
    EXPECT_EQ(FindOperator(text), position) << text;
  }
}

TEST(FindOperatorTest, OnePassFindsWhatTheSearchesFind) {
  std::mt19937 random(20261216);
  constexpr std::string_view kAlphabet = "0123456789.,e -+*/x\xff";
  for (int i = 0; i < 200000; ++i) {
    std::string text(random() % (kSinglePassLimit + 9), ' ');
    for (char& c : text) c = kAlphabet[random() % kAlphabet.size()];
    ASSERT_EQ(FindOperatorInOnePass(text), FindOperatorBySearch(text)) << text;
    ASSERT_EQ(FindOperator(text), FindOperatorBySearch(text)) << text;
  }
}

}  // namespace
}  // namespace calc
