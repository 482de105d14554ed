#include "calc/errors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace calc {
namespace {

// Callers catch the arithmetic faults as one family, apart from a text that
// is no number; what() is the message that an error display shows.
TEST(ErrorsTest, ArithmeticFaultsAreMathErrorsAndConversionFailuresAreNot) {
  const std::shared_ptr<Exception> faults[] = {std::make_shared<EInvalidOp>(),
                                               std::make_shared<EZeroDivide>(),
                                               std::make_shared<EOverflow>()};
  for (const std::shared_ptr<Exception>& fault : faults) {
    EXPECT_NE(dynamic_cast<EMathError*>(fault.get()), nullptr) << fault->ClassName();
    EXPECT_NE(dynamic_cast<EExternal*>(fault.get()), nullptr) << fault->ClassName();
    EXPECT_EQ(fault->what(), fault->Message()) << fault->ClassName();
  }
  const std::shared_ptr<Exception> not_a_number = std::make_shared<EConvertError>("x");
  EXPECT_EQ(dynamic_cast<EExternal*>(not_a_number.get()), nullptr);
  EXPECT_EQ(not_a_number->what(), not_a_number->Message());
}

// The whole text is quoted as it came, bytes that end a C string included.
TEST(ErrorsTest, ConvertErrorQuotesTheWholeText) {
  EXPECT_EQ(EConvertError("").Message(), "'' is not a valid floating point value");
  EXPECT_EQ(EConvertError(std::string("1\0'2", 4)).Message(),
            std::string("'1\0'2' is not a valid floating point value", 42));
}

}  // namespace
}  // namespace calc
