// The arithmetic of the extended value type against MPFR and, on x86 but not
// under an emulator, the x87 unit: pinned cases, then millions of random and
// targeted operands. DUOCALC_REFERENCE_CASES sets the number of operand pairs
// per operation.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "bit_patterns.h"
#include "extended_arithmetic.h"
#include "mpfr_reference.h"
#include "operand_generator.h"
#include "operation.h"
#include "order_and_integers.h"
#if defined(DUOCALC_HARDWARE_REFERENCE)
#include "hardware_reference.h"
#endif

namespace calc {
namespace {

using reference::Operation;

std::uint64_t CaseCount() {
  const char* setting = std::getenv("DUOCALC_REFERENCE_CASES");
  return setting != nullptr ? std::strtoull(setting, nullptr, 10) : 400'000;
}

// Stops a test after a few differences, each shown with its operands.
class Differences {
 public:
  bool Record(Operation operation, Extended a, Extended b, Extended got, Extended expected) {
    if (got == expected) return true;
    ADD_FAILURE() << reference::NameOf(operation) << " " << testing::PrintToString(a) << ", "
                  << testing::PrintToString(b) << ": got " << testing::PrintToString(got)
                  << ", expected " << testing::PrintToString(expected);
    return ++count_ < 10;
  }

 private:
  int count_ = 0;
};

struct PinnedCase {
  Operation operation;
  Extended a;
  Extended b;
  Extended expected;
};

constexpr Extended kOne{0x3FFF, 0x8000000000000000};
constexpr Extended kHalf{0x3FFE, 0x8000000000000000};
constexpr Extended kLargest{0x7FFE, 0xFFFFFFFFFFFFFFFF};

// Results worked out by hand, one for each way the rounding can go wrong.
const PinnedCase kPinnedCases[] = {
    // 1 + 2^-64 and (1 + 2^-63) + 2^-64: ties, to even.
    {Operation::kAdd, kOne, {0x3FBF, 0x8000000000000000}, kOne},
    {Operation::kAdd,
     {0x3FFF, 0x8000000000000001},
     {0x3FBF, 0x8000000000000000},
     {0x3FFF, 0x8000000000000002}},
    // (2 - 2^-63) + 2^-64 carries into the next binade.
    {Operation::kAdd,
     {0x3FFF, 0xFFFFFFFFFFFFFFFF},
     {0x3FBF, 0x8000000000000000},
     {0x4000, 0x8000000000000000}},
    // Cancellation, exact: 1 - (1 - 2^-64).
    {Operation::kSubtract, kOne, {0x3FFE, 0xFFFFFFFFFFFFFFFF}, {0x3FBF, 0x8000000000000000}},
    // 1 - 2^-16000 is nearest to 1: the bits shifted out decide it.
    {Operation::kSubtract, kOne, {0x0BFF, 0x8000000000000000}, kOne},
    // Signed zeros: x - x is +0, -0 + -0 is -0, +0 * -1 is -0.
    {Operation::kSubtract, {0xC000, 0xA000000000000000}, {0xC000, 0xA000000000000000}, {}},
    {Operation::kAdd, {0x8000, 0}, {0x8000, 0}, {0x8000, 0}},
    {Operation::kMultiply, {}, {0xBFFF, 0x8000000000000000}, {0x8000, 0}},
    // Denormal results, rounded once in their own precision: ties to even,
    // and one that rounds up into the normal range.
    {Operation::kMultiply, {0x0001, 0x8000000000000001}, kHalf, {0x0000, 0x4000000000000000}},
    {Operation::kMultiply, {0x0001, 0x8000000000000003}, kHalf, {0x0000, 0x4000000000000002}},
    {Operation::kMultiply, {0x0001, 0xFFFFFFFFFFFFFFFF}, kHalf, {0x0001, 0x8000000000000000}},
    {Operation::kMultiply, {0x0000, 0x0000000000000001}, kHalf, {}},
    {Operation::kMultiply, {0x0000, 0x0000000000000003}, kHalf, {0x0000, 0x0000000000000002}},
    // The overflow edge: half a unit above the largest number is a tie that
    // rounds up, a quarter is not.
    {Operation::kAdd, kLargest, {0x7FBE, 0x8000000000000000}, {0x7FFF, 0x8000000000000000}},
    {Operation::kAdd, kLargest, {0x7FBD, 0x8000000000000000}, kLargest},
    {Operation::kDivide, kOne, {0x3FFF, 0xC000000000000000}, {0x3FFE, 0xAAAAAAAAAAAAAAAB}},
    {Operation::kDivide,
     {0x4000, 0x8000000000000000},
     {0x4000, 0xC000000000000000},
     {0x3FFE, 0xAAAAAAAAAAAAAAAB}},
    // Rounding to an integer: ties to even, the sign kept on zero.
    {Operation::kRoundToInteger, {0x4000, 0xA000000000000000}, {}, {0x4000, 0x8000000000000000}},
    {Operation::kRoundToInteger, {0x4000, 0xE000000000000000}, {}, {0x4001, 0x8000000000000000}},
    {Operation::kRoundToInteger, {0xBFFE, 0x8000000000000000}, {}, {0x8000, 0}},
    {Operation::kRoundToInteger, {0x3FFE, 0x8000000000000001}, {}, kOne},
    // Rounding to an unsigned integer at and beyond its limits: 2^64 - 1 is
    // the largest; 2^64, 1.5 * 2^64, 2^127 and -3 give nothing; -0.25 rounds
    // to 0; ties go to even.
    {Operation::kRoundToUnsigned, {0x403E, 0xFFFFFFFFFFFFFFFF}, {}, {0x403E, 0xFFFFFFFFFFFFFFFF}},
    {Operation::kRoundToUnsigned, {0x403F, 0x8000000000000000}, {}, kDefaultNaN},
    {Operation::kRoundToUnsigned, {0x403F, 0xC000000000000000}, {}, kDefaultNaN},
    {Operation::kRoundToUnsigned, {0x407E, 0x8000000000000000}, {}, kDefaultNaN},
    {Operation::kRoundToUnsigned, {0xC000, 0xC000000000000000}, {}, kDefaultNaN},
    {Operation::kRoundToUnsigned, {0xBFFD, 0x8000000000000000}, {}, {}},
    {Operation::kRoundToUnsigned, {0x403C, 0x8000000000000002}, {}, {0x403C, 0x8000000000000000}},
    {Operation::kRoundToUnsigned, {0x403C, 0x8000000000000006}, {}, {0x403C, 0x8000000000000008}},
    // Dividing by a divisor made beforehand, at the quotient's edges: an
    // exact one, one that rounds up, and one into the denormals.
    {Operation::kDivideByDivisor, {0x4002, 0xA000000000000000}, {0x4002, 0xA000000000000000}, kOne},
    {Operation::kDivideByDivisor, kOne, {0x3FFF, 0xC000000000000000}, {0x3FFE, 0xAAAAAAAAAAAAAAAB}},
    {Operation::kDivideByDivisor,
     {0x0001, 0x8000000000000000},
     {0x4000, 0x8000000000000000},
     {0x0000, 0x4000000000000000}},
};

TEST(ArithmeticReferenceTest, PinnedCases) {
  Differences differences;
  for (const PinnedCase& c : kPinnedCases) {
    differences.Record(c.operation, c.a, c.b, reference::Apply(c.operation, c.a, c.b), c.expected);
    differences.Record(c.operation, c.a, c.b, reference::MpfrResult(c.operation, c.a, c.b),
                       c.expected);
  }
}

TEST(ArithmeticReferenceTest, EveryOperationMatchesMpfr) {
  const std::uint64_t cases = CaseCount();
  OperandGenerator generator(20261215);
  Differences differences;
  for (std::uint64_t i = 0; i < cases; ++i) {
    const auto [a, b] = generator.FinitePair();
    for (const Operation operation : reference::kOperations) {
      if (!differences.Record(operation, a, b, reference::Apply(operation, a, b),
                              reference::MpfrResult(operation, a, b))) {
        return;
      }
    }
    ASSERT_EQ(reference::Compare(a, b), reference::MpfrCompare(a, b))
        << testing::PrintToString(a) << " <=> " << testing::PrintToString(b);
  }
  RecordProperty("operand_pairs", std::to_string(cases));
}

#if defined(DUOCALC_HARDWARE_REFERENCE)
TEST(ArithmeticReferenceTest, EveryOperationMatchesTheX87) {
  const std::uint64_t cases = CaseCount();
  OperandGenerator generator(4932);
  Differences differences;
  for (std::uint64_t i = 0; i < cases; ++i) {
    // Half of the pairs finite, half any pattern: NaNs, infinities,
    // unsupported patterns.
    auto [a, b] = generator.FinitePair();
    if (i % 2 == 1) {
      a = generator.AnyPattern();
      b = generator.AnyPattern();
    }
    for (const Operation operation : reference::kOperations) {
      if (!differences.Record(operation, a, b, reference::Apply(operation, a, b),
                              reference::HardwareResult(operation, a, b))) {
        return;
      }
    }
    ASSERT_EQ(reference::Compare(a, b), reference::HardwareCompare(a, b))
        << testing::PrintToString(a) << " <=> " << testing::PrintToString(b);
    // Negative where no bit is shifted out and the top bit is set.
    const auto integer = static_cast<std::int64_t>(a.significand >> (i % 64));
    ASSERT_EQ(reference::FromInteger(integer), reference::HardwareFromInteger(integer)) << integer;
  }
  EXPECT_EQ(reference::FromInteger(INT64_MIN), reference::HardwareFromInteger(INT64_MIN));
  RecordProperty("operand_pairs", std::to_string(cases));
}
#endif

}  // namespace
}  // namespace calc
