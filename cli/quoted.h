// A text echoed in a message on standard error, quoted as a shell would read
// it, so that no byte of it can act on the terminal or break the line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

// Texts longer than this are cut: a message stays readable whatever was given.
inline constexpr std::size_t kQuotedBytes = 64;

// The text in single quotes, 'like this'. A quote is written '\'', and
// characters that would act rather than show, each in $'...' as a shell
// writes them: the C0 controls and DEL ($'\n', $'\e', $'\x01'), the C1
// controls, the marks that reorder or break a line (U+200E, U+200F,
// U+2028 to U+202E, U+2066 to U+2069), and every byte that is not part of
// valid UTF-8 ($'\xff'). A text of more than kQuotedBytes bytes shows its
// first characters within that many bytes, then "... (N bytes)".
std::string Quoted(std::string_view text);

}  // namespace cli
