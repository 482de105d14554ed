// The core for JavaScript, as the plain functions that the module exports:
// the caller writes a text into the module's input buffer and passes its
// length with the call, then reads the answer out of the module's memory
// before the next call. Only numbers and addresses cross over, one call for
// each evaluation, since a crossing costs about as much as the arithmetic;
// core_api.js wraps them. What a text gives comes from the answers that
// duocalc-eval gives too, and an error's text from the window's rule.
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>

#include "answers/answer.h"
#include "answers/reply_text.h"
#include "calc/number_format.h"
#include "error_text/error_text.h"

namespace {

// As core_api.js names them.
enum AnswerKind : int { kResult = 0, kUnchanged = 1, kFault = 2 };

// Where JavaScript reads an answer's text, without a call for each field:
// two 32-bit words, as core_api.js reads them.
struct AnswerPlace {
  const char* text;
  std::uint32_t length;
};
static_assert(sizeof(AnswerPlace) == 8, "core_api.js reads two 32-bit words");

// One answer at a time: the module serves one caller, on one thread.
std::string input;
calc::NumberFormat number_format;
std::string shown;  // the text that JavaScript reads
const char* fault_kind = "";
AnswerPlace answer_place;

void Show(std::string_view text) {
  shown = text;
  answer_place = {shown.data(), static_cast<std::uint32_t>(shown.size())};
}

// The first `length` bytes of the input buffer, never more than it holds.
std::string_view Input(std::size_t length) { return std::string_view(input).substr(0, length); }

}  // namespace

extern "C" {

// Room for a text of up to `length` bytes, to be written before a call that
// reads it; null when the memory cannot be had. The room stays until a larger
// one is asked for.
char* duocalc_input(std::size_t length) {
  try {
    if (length > input.size()) input.resize(length);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return input.data();
}

// The input is the decimal point of the user's language: it gives the
// separator of every later call, as a locale's does.
void duocalc_take_decimal_point(std::size_t length) {
  number_format = calc::NumberFormatFromDecimalPoint(Input(length));
}

// The input as the input line: a result's text, no change, or an arithmetic
// fault, whose text is its message as the error box shows it.
int duocalc_evaluate(std::size_t length) {
  const answers::Answer answer =
      answers::AnswerTo(answers::Mode::kEvaluate, Input(length), number_format);
  switch (answer.kind) {
    case answers::Answer::Kind::kResult:
      Show(answer.Text());
      return kResult;
    case answers::Answer::Kind::kNoExpression:
      return kUnchanged;
    case answers::Answer::Kind::kError:
      break;
  }
  Show(error_text::ErrorDisplayText(answer.Text()));
  fault_kind = answer.error_class;
  return kFault;
}

// The class name of the last evaluation's fault ("EZeroDivide").
const char* duocalc_fault_kind() { return fault_kind; }

// The input as an error's message: its text as the error box shows it.
void duocalc_error_text(std::size_t length) { Show(error_text::ErrorDisplayText(Input(length))); }

// duocalc-eval's reply line to the input, with its "\n", in a mode as
// answers::Mode numbers them: evaluating (0), --parse (1) or --format (2); for
// comparing the two byte for byte. Another number gives an empty text.
void duocalc_reply(int mode, std::size_t length) {
  std::string reply;
  if (mode >= 0 && mode <= static_cast<int>(answers::Mode::kFormat)) {
    answers::AppendReplyToAnswer(
        answers::AnswerTo(static_cast<answers::Mode>(mode), Input(length), number_format), reply);
  }
  Show(reply);
}

const AnswerPlace* duocalc_answer_place() { return &answer_place; }

}  // extern "C"
