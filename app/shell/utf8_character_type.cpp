#include "app/shell/utf8_character_type.h"

#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <string>

namespace shell {
namespace {

bool CharacterTypeIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0;
}

// "de_DE.ISO-8859-1@euro" gives "de_DE.UTF-8"; "C" gives "C.UTF-8".
std::string Utf8FormOf(const std::string& locale) {
  return locale.substr(0, locale.find_first_of(".@")) + ".UTF-8";
}

}  // namespace

void UseUtf8CharacterType() {
  if (CharacterTypeIsUtf8()) return;
  const std::string current = std::setlocale(LC_CTYPE, nullptr);
  if (std::setlocale(LC_CTYPE, Utf8FormOf(current).c_str())) return;
  std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace shell
