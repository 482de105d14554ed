// The core for JavaScript, as the plain functions that the module exports:
// the caller writes a text into the module's input buffer and passes its
// length with the call, then reads the answer out of the module's memory
// before the next call. Only numbers and addresses cross over, one call for
// each evaluation, since a crossing costs about as much as the arithmetic;
// core_api.js wraps them.
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "calc/errors.h"
#include "calc/evaluate_input.h"
#include "calc/extended.h"
#include "calc/format_number.h"
#include "calc/number_format.h"
#include "calc/parse_number.h"

namespace {

// As core_api.js names them.
enum AnswerKind : int { kResult = 0, kUnchanged = 1, kFault = 2 };

// One answer at a time: the module serves one caller, on one thread.
struct Answer {
  std::string text;  // the result's text, or the fault's message
  const char* fault_kind = "";
  calc::Extended bits;  // the number read, for a result of reading
};

// Where JavaScript reads an answer's text, without a call for each field:
// two 32-bit words, as core_api.js reads them.
struct AnswerPlace {
  const char* text;
  std::uint32_t length;
};
static_assert(sizeof(AnswerPlace) == 8, "core_api.js reads two 32-bit words");

std::string input;
calc::NumberFormat number_format;
Answer answer;
AnswerPlace answer_place;

void SetAnswerText(std::string_view text) {
  answer.text = text;
  answer_place = {answer.text.data(), static_cast<std::uint32_t>(answer.text.size())};
}

int Result(std::string_view text) {
  SetAnswerText(text);
  return kResult;
}

int Fault(const calc::Exception& error) {
  SetAnswerText(error.Message());
  answer.fault_kind = error.ClassName();
  return kFault;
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

// The input as the input line: a result, no change, or an arithmetic fault.
int duocalc_evaluate(std::size_t length) {
  try {
    const std::optional<calc::NumberText> result =
        calc::EvaluateInput(Input(length), number_format);
    return result ? Result(*result) : kUnchanged;
  } catch (const calc::Exception& error) {
    return Fault(error);
  }
}

// The input as one operand: its bits, or the conversion error.
int duocalc_parse(std::size_t length) {
  try {
    answer.bits = calc::ParseNumber(Input(length), number_format);
    return kResult;
  } catch (const calc::EConvertError& error) {
    return Fault(error);
  }
}

// The text that the calculator shows for a number, given as its sign and
// exponent field and the two halves of its significand.
int duocalc_format(std::uint32_t sign_exponent, std::uint32_t significand_high,
                   std::uint32_t significand_low) {
  const calc::Extended value{static_cast<std::uint16_t>(sign_exponent),
                             std::uint64_t{significand_high} << 32 | significand_low};
  return Result(calc::FormatNumber(value, number_format));
}

const AnswerPlace* duocalc_answer_place() { return &answer_place; }
const char* duocalc_fault_kind() { return answer.fault_kind; }
std::uint32_t duocalc_bits_sign_exponent() { return answer.bits.sign_exponent; }
std::uint32_t duocalc_bits_high() {
  return static_cast<std::uint32_t>(answer.bits.significand >> 32);
}
std::uint32_t duocalc_bits_low() { return static_cast<std::uint32_t>(answer.bits.significand); }

}  // extern "C"
