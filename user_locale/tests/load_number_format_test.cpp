#include "user_locale/load_number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

namespace user_locale {
namespace {

TEST(LoadNumberFormatTest, LoadsThePointFromTheCLocale) {
  ASSERT_EQ(setenv("LC_ALL", "C", 1), 0);
  EXPECT_EQ(LoadNumberFormat().DecimalSeparator(), '.');
  ASSERT_EQ(setenv("LC_ALL", "no_SUCH.locale", 1), 0);
  EXPECT_EQ(LoadNumberFormat().DecimalSeparator(), '.');
  unsetenv("LC_ALL");
}

// A caller may set a character type of its own; loading the format keeps it.
TEST(LoadNumberFormatTest, LoadingLeavesTheCharacterTypeAlone) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  ASSERT_EQ(setenv("LC_ALL", "C", 1), 0);
  LoadNumberFormat();
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C.UTF-8");
  unsetenv("LC_ALL");
  std::setlocale(LC_CTYPE, "C");
}

}  // namespace
}  // namespace user_locale
