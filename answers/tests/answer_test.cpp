/*
 * Checks the way from an input line to its finished reply line in all three modes. A table pairs
 * lines and separators with exact replies, and two more tests look at the refusal of a malformed
 * bits line and at replies gathered in one buffer.
 */
#include "answers/answer.h"

#include <gtest/gtest.h>

#include <string>

#include "answers/reply_text.h"

namespace answers {
namespace {

// The reply line without its line break.
std::string ReplyTo(Mode mode, std::string_view line, calc::NumberFormat format) {
  std::string reply;
  AppendReplyToAnswer(AnswerTo(mode, line, format), reply);
  // A failed expectation does not stop the helper; a reply has at least its line break, so back
  // and pop_back have a character to work on.
  EXPECT_EQ(reply.back(), '\n');
  reply.pop_back();
  return reply;
}

// The separator belongs to the case, so that one table covers both "12.5" and "12,5".
struct ReplyCase {
  Mode mode;
  std::string line;
  char separator;
  std::string expected;
};

// In the format cases, 3FFE with C000000000000000 is 1.5 times 2 to the power -1, hence 0,75. The
// last one has the significand's top bit clear: 0.5 times 2 to the power 0, hence 0.5.
const ReplyCase kReplyCases[] = {
    {Mode::kEvaluate, "12.5*4", '.', "= 50"},
    {Mode::kEvaluate, "12,5*4", ',', "= 50"},
    {Mode::kEvaluate, "1,5+1", ',', "= 2,5"},
    {Mode::kEvaluate, "12", '.', "unchanged"},
    {Mode::kEvaluate, "1+1\r", '.', "unchanged"},
    {Mode::kEvaluate, "1/0", '.', "error EZeroDivide: Floating point division by zero"},
    {Mode::kEvaluate, "1e4932*10", '.', "error EOverflow: Floating point overflow"},
    {Mode::kParse, "1", '.', "3FFF 8000000000000000"},
    {Mode::kParse, "-0", '.', "8000 0000000000000000"},
    {Mode::kParse, "1e33", '.', "406C C5371912364CE306"},
    {Mode::kParse, "0,1", ',', "3FFB CCCCCCCCCCCCCCCD"},
    {Mode::kParse, " 1e5000 ", '.',
     "error EConvertError: ' 1e5000 ' is not a valid floating point value"},
    {Mode::kFormat, "3FFF 8000000000000000", '.', "1"},
    {Mode::kFormat, "3FFE C000000000000000", ',', "0,75"},
    {Mode::kFormat, "FFFF 8000000000000000", '.', "-INF"},
    {Mode::kFormat, "3FFF 4000000000000000", '.', "0.5"},
};

TEST(AnswerTest, RepliesAsTheContractSays) {
  for (const ReplyCase& c : kReplyCases) {
    EXPECT_EQ(ReplyTo(c.mode, c.line, calc::NumberFormat(c.separator)), c.expected)
        << "'" << c.line << "' with '" << c.separator << "'";
  }
}

TEST(AnswerTest, FormatModeExplainsALineNotInTheForm) {
  const std::string reply = ReplyTo(Mode::kFormat, "1.5", calc::NumberFormat());
  EXPECT_EQ(reply.rfind("error: ", 0), 0u) << reply;
  // "error: " has 7 characters, so a longer reply holds a reason, whose wording is left open.
  EXPECT_GT(reply.size(), 7u);
}

// Replies follow one another in one buffer, the longest text a result can
// have (23 characters) among them.
TEST(AnswerTest, AppendsRepliesOneAfterAnother) {
  // Text from before shows whether a reply is appended or overwrites the buffer.
  std::string replies = "earlier\n";
  // The factor 1 makes the first line an expression; a number alone would be unchanged, as "7" is.
  for (const char* line : {"-1.23456789012345e-4000*1", "1/3", "1/0", "7"}) {
    AppendReplyToAnswer(AnswerTo(Mode::kEvaluate, line, calc::NumberFormat()), replies);
  }
  EXPECT_EQ(replies,
            "earlier\n"
            "= -1.23456789012345E-4000\n"
            "= 0.333333333333333\n"
            "error EZeroDivide: Floating point division by zero\n"
            "unchanged\n");
}

}  // namespace
}  // namespace answers
