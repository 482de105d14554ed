#include "calc/errors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace calc {
namespace {

struct ErrorCase {
  std::shared_ptr<Exception> error;
  const char* class_name;
  const char* message;
  bool is_math_error;
};

TEST(ErrorsTest, KindsCarryTheirClassNameAndMessage) {
  const ErrorCase cases[] = {
      {std::make_shared<EConvertError>("x"), "EConvertError",
       "'x' is not a valid floating point value", false},
      {std::make_shared<EInvalidOp>(), "EInvalidOp", "Invalid floating point operation", true},
      {std::make_shared<EZeroDivide>(), "EZeroDivide", "Floating point division by zero", true},
      {std::make_shared<EOverflow>(), "EOverflow", "Floating point overflow", true},
      {std::make_shared<EUnderflow>(), "EUnderflow", "Floating point underflow", true},
  };
  for (const ErrorCase& c : cases) {
    EXPECT_STREQ(c.error->ClassName(), c.class_name);
    EXPECT_EQ(c.error->Message(), c.message);
    EXPECT_STREQ(c.error->what(), c.message);
    EXPECT_EQ(dynamic_cast<EMathError*>(c.error.get()) != nullptr, c.is_math_error) << c.class_name;
    EXPECT_EQ(dynamic_cast<EExternal*>(c.error.get()) != nullptr, c.is_math_error) << c.class_name;
  }
}

}  // namespace
}  // namespace calc
