#include "utf8_character_type.h"

#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <cstdlib>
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

// The name of the locale LC_CTYPE was switched to, or "" if none was found.
std::string SwitchCharacterTypeToUtf8() {
  const std::string current = std::setlocale(LC_CTYPE, nullptr);
  const char* chosen = std::setlocale(LC_CTYPE, Utf8FormOf(current).c_str());
  if (chosen == nullptr) chosen = std::setlocale(LC_CTYPE, "C.UTF-8");
  return chosen == nullptr ? std::string() : std::string(chosen);
}

// LC_ALL would override LC_CTYPE: its value goes to every other category.
void SpreadLcAll() {
  const char* all = std::getenv("LC_ALL");
  if (all == nullptr || *all == '\0') return;
  const std::string value = all;
  for (const char* category :
       {"LC_COLLATE", "LC_MONETARY", "LC_NUMERIC", "LC_TIME", "LC_MESSAGES", "LC_PAPER", "LC_NAME",
        "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"}) {
    setenv(category, value.c_str(), 1);
  }
  unsetenv("LC_ALL");
}

}  // namespace

void UseUtf8CharacterType() {
  const bool environment_valid = std::setlocale(LC_ALL, "") != nullptr;
  if (CharacterTypeIsUtf8()) return;
  const std::string chosen = SwitchCharacterTypeToUtf8();
  // Where the environment names a locale that does not exist, setting the
  // locale from it fails again in Qt and leaves this choice in place.
  if (chosen.empty() || !environment_valid) return;
  SpreadLcAll();
  setenv("LC_CTYPE", chosen.c_str(), 1);
}

}  // namespace shell
