#include "fuzz_checks.h"

#include <optional>
#include <string>

#include "calc/format_number.h"
#include "calc/parse_number.h"

namespace fuzz {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips the digits from position, if any; returns the position after them.
// Callers compare it with position to require at least one.
std::size_t SkipDigits(std::string_view text, std::size_t position) {
  while (position < text.size() && IsDigit(text[position])) ++position;
  return position;
}

}  // namespace

bool IsWellFormedNumberText(std::string_view text, char separator) {
  if (text.size() > 23) return false;
  if (text == "INF" || text == "-INF" || text == "NAN") return true;
  if (text == "-0") return false;
  // A separator that is itself a digit, a sign or "E" makes the grammar
  // ambiguous: only the characters can be checked then.
  if (SeparatorIsAmbiguous(separator)) {
    return text.find_first_not_of(std::string("0123456789-E") + separator) ==
           std::string_view::npos;
  }
  std::size_t position = text.starts_with('-') ? 1 : 0;
  const std::size_t integer_start = position;
  position = SkipDigits(text, position);
  if (position == integer_start) return false;
  if (position < text.size() && text[position] == separator) {
    const std::size_t fraction_start = ++position;
    position = SkipDigits(text, position);
    if (position == fraction_start || text[position - 1] == '0') return false;
  }
  if (position < text.size() && text[position] == 'E') {
    ++position;
    if (position < text.size() && text[position] == '-') ++position;
    const std::size_t exponent_start = position;
    position = SkipDigits(text, position);
    if (position == exponent_start || text[exponent_start] == '0') return false;
  }
  return position == text.size();
}

void CheckWritingIsStable(calc::Extended value, calc::NumberFormat format) {
  if (!calc::IsNormal(value) || SeparatorIsAmbiguous(format.DecimalSeparator())) return;
  const calc::NumberText text = calc::FormatNumber(value, format);
  const std::optional<calc::Extended> read_back = calc::TryParseNumber(text, format);
  Check(read_back.has_value(), "a written text reads back");
  if (!calc::IsNormal(*read_back)) return;
  Check(calc::FormatNumber(*read_back, format) == text, "a written text is written again alike");
}

}  // namespace fuzz
