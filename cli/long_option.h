// Long options as GNU's getopt_long reads them: "--NAME", "--NAME=VALUE", and
// any beginning of NAME that no other option's name begins with too.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace cli {

struct LongOption {
  std::string_view name;  // without "--"
  bool takes_value;
};

struct LongOptionFound {
  const LongOption* option;
  // The text after the first "=", which may be empty; nothing without "=".
  std::optional<std::string_view> value;
};

// The problem with an argument that looks like an option and is none.
std::string UnknownOption(std::string_view argument);

// The option that an argument beginning with "--" names, or what is wrong
// with it as a message: no option's name begins so, several do, or a value is
// given to an option that takes none. A name given whole is never ambiguous.
std::variant<LongOptionFound, std::string> ReadLongOption(std::string_view argument,
                                                          std::span<const LongOption> options);

}  // namespace cli
