#include "quoted.h"

namespace cli {
namespace {

unsigned char Byte(std::string_view text, std::size_t i) {
  return static_cast<unsigned char>(text[i]);
}

// The length of the well-formed UTF-8 character that the text begins with,
// or 0 where it begins with none: overlong forms, surrogates and code points
// beyond U+10FFFF are no characters either.
std::size_t CharacterLength(std::string_view text) {
  const unsigned char first = Byte(text, 0);
  if (first < 0x80) return 1;
  std::size_t length = 0;
  unsigned char second_low = 0x80;
  unsigned char second_high = 0xBF;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    if (first == 0xE0) second_low = 0xA0;
    if (first == 0xED) second_high = 0x9F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    if (first == 0xF0) second_low = 0x90;
    if (first == 0xF4) second_high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || Byte(text, 1) < second_low || Byte(text, 1) > second_high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (Byte(text, i) < 0x80 || Byte(text, i) > 0xBF) return 0;
  }
  return length;
}

char32_t CodePoint(std::string_view character) {
  static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t code = Byte(character, 0) & kLeadBits[character.size()];
  for (std::size_t i = 1; i < character.size(); ++i)
    code = (code << 6) | (Byte(character, i) & 0x3F);
  return code;
}

// Controls, and the marks that reorder the rest of a line or end it.
bool ActsRatherThanShows(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x200E || code == 0x200F ||
         (code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

void AppendEscape(unsigned char byte, std::string& out) {
  static constexpr struct {
    unsigned char byte;
    char name;
  } kNamedEscapes[] = {{'\a', 'a'}, {'\b', 'b'}, {'\t', 't'}, {'\n', 'n'},
                       {'\v', 'v'}, {'\f', 'f'}, {'\r', 'r'}, {0x1B, 'e'}};
  for (const auto& escape : kNamedEscapes) {
    if (escape.byte == byte) {
      (out += '\\') += escape.name;
      return;
    }
  }
  static constexpr char kHexDigits[] = "0123456789abcdef";
  ((out += "\\x") += kHexDigits[byte >> 4]) += kHexDigits[byte & 0xF];
}

// Builds the quoted form from runs of three kinds, each opened where it
// begins and closed where another begins.
class QuoteWriter {
 public:
  void Shown(std::string_view character) {
    Enter(Run::kQuoted);
    out_ += character;
  }
  void Quote() {
    Enter(Run::kNone);
    out_ += "\\'";
  }
  void Escaped(std::string_view bytes) {
    Enter(Run::kEscaped);
    for (const char byte : bytes) AppendEscape(static_cast<unsigned char>(byte), out_);
  }
  std::string Finish() {
    Enter(Run::kNone);
    return out_.empty() ? "''" : std::move(out_);
  }

 private:
  enum class Run { kNone, kQuoted, kEscaped };

  void Enter(Run run) {
    if (run == run_) return;
    if (run_ != Run::kNone) out_ += '\'';
    if (run == Run::kQuoted) out_ += '\'';
    if (run == Run::kEscaped) out_ += "$'";
    run_ = run;
  }

  std::string out_;
  Run run_ = Run::kNone;
};

}  // namespace

std::string Quoted(std::string_view text) {
  const bool cut = text.size() > kQuotedBytes;
  QuoteWriter writer;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t length = CharacterLength(text.substr(i));
    // A byte that begins no character stands alone.
    const std::string_view character = text.substr(i, length == 0 ? 1 : length);
    if (cut && i + character.size() > kQuotedBytes) break;
    if (length == 0 || ActsRatherThanShows(CodePoint(character))) {
      writer.Escaped(character);
    } else if (character == "'") {
      writer.Quote();
    } else {
      writer.Shown(character);
    }
    i += character.size();
  }
  std::string quoted = writer.Finish();
  if (cut) ((quoted += "... (") += std::to_string(text.size())) += " bytes)";
  return quoted;
}

}  // namespace cli
