// The 128-bit helper against exact values: tables written out for each carry,
// borrow, shift and division edge, then random operands against long-hand
// arithmetic on 32-bit limbs, done here independently of the helper.
#include "uint128.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <ios>
#include <iterator>
#include <ostream>
#include <random>
#include <stdexcept>

namespace calc {

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in calc itself:
// that lookup does not reach into the unnamed namespace below. Leading zeros are not printed, so
// {1, 0} appears as {0x1, 0x0}.
void PrintTo(const UInt128& x, std::ostream* out) {
  *out << std::hex << std::uppercase << "{0x" << x.high << ", 0x" << x.low << "}";
}

namespace {

constexpr std::uint64_t kOnes = 0xFFFFFFFFFFFFFFFF;
// The smallest divisor that the division accepts; one less is refused.
constexpr std::uint64_t kTopBit = 0x8000000000000000;

// The reciprocal of the smallest divisor, worked out when compiling, as the
// tables of divisors are.
static_assert(DivideWide({0x7FFFFFFFFFFFFFFF, kOnes}, kTopBit).quotient == kOnes);

struct ProductCase {
  std::uint64_t a;
  std::uint64_t b;
  UInt128 product;
};

// The braces hold the high word first: kOnes * 2 is 2^65 - 2, so {1, 0xFFFFFFFFFFFFFFFE}. The
// largest product, kOnes squared, is 2^128 - 2^65 + 1, which still fits, so a product is never cut
// off.
TEST(UInt128Test, MultipliesToTheFullProduct) {
  const ProductCase cases[] = {
      {0, kOnes, {0, 0}},
      {kOnes, kOnes, {0xFFFFFFFFFFFFFFFE, 0x0000000000000001}},
      {0x100000000, 0x100000000, {1, 0}},
      {kOnes, 2, {1, 0xFFFFFFFFFFFFFFFE}},
      {kOnes, 0x100000001, {0x0000000100000000, 0xFFFFFFFEFFFFFFFF}},
      {kTopBit, kTopBit, {0x4000000000000000, 0}},
      // Each cross product at its largest, carrying into the high word.
      {0xFFFFFFFF00000000, 0x00000000FFFFFFFF, {0x00000000FFFFFFFE, 0x0000000100000000}},
      {0x00000000FFFFFFFF, 0xFFFFFFFF00000000, {0x00000000FFFFFFFE, 0x0000000100000000}},
      {0xFFFFFFFF00000000, 0xFFFFFFFF00000000, {0xFFFFFFFE00000001, 0}},
      {0x00000000FFFFFFFF, 0x00000000FFFFFFFF, {0, 0xFFFFFFFE00000001}},
      // 10^19 squared.
      {0x8AC7230489E80000, 0x8AC7230489E80000, {0x4B3B4CA85A86C47A, 0x098A224000000000}},
      {0x0123456789ABCDEF, 0xFEDCBA9876543210, {0x0121FA00AD77D742, 0x2236D88FE5618CF0}},
  };
  for (const ProductCase& c : cases) {
    // Both orders run, so that a cross product lost for one order of the operands shows even where
    // the table lists just the other.
    EXPECT_EQ(MultiplyWide(c.a, c.b), c.product) << std::hex << c.a << " * " << c.b;
    EXPECT_EQ(MultiplyWide(c.b, c.a), c.product) << std::hex << c.b << " * " << c.a;
  }
}

struct SumCase {
  UInt128 a;
  UInt128 b;
  UInt128 sum;
  UInt128 difference;
};

// With kTopBit in all four words, the low words add up to 2^64, which leaves 0 and carries 1; the
// high words then give 2^64 + 1, which leaves 1. The last row's operands add up to exactly 2^128,
// so b is the negative of a: the sum is 0 and a - b is a doubled.
TEST(UInt128Test, AddsAndSubtractsWithCarryAndBorrowModulo2To128) {
  const SumCase cases[] = {
      {{0, kOnes}, {0, 1}, {1, 0}, {0, 0xFFFFFFFFFFFFFFFE}},
      {{1, 0}, {0, 1}, {1, 1}, {0, kOnes}},
      {{kOnes, kOnes}, {0, 1}, {0, 0}, {kOnes, 0xFFFFFFFFFFFFFFFE}},
      {{0, 0}, {0, 1}, {0, 1}, {kOnes, kOnes}},
      {{kTopBit, kTopBit}, {kTopBit, kTopBit}, {1, 0}, {0, 0}},
      {{0x0123456789ABCDEF, 0xFEDCBA9876543210},
       {0xFEDCBA9876543210, 0x0123456789ABCDF0},
       {0, 0},
       {0x02468ACF13579BDF, 0xFDB97530ECA86420}},
  };
  for (const SumCase& c : cases) {
    EXPECT_EQ(c.a + c.b, c.sum) << testing::PrintToString(c.a) << " + "
                                << testing::PrintToString(c.b);
    EXPECT_EQ(c.b + c.a, c.sum) << testing::PrintToString(c.b) << " + "
                                << testing::PrintToString(c.a);
    // Checked in one order, since b - a is in general another value, the negative of this one
    // modulo 2^128.
    EXPECT_EQ(c.a - c.b, c.difference)
        << testing::PrintToString(c.a) << " - " << testing::PrintToString(c.b);
  }
}

// One count tried in both directions. Zeros come in at the open end, on a right shift too, even
// when the top bit is set.
struct ShiftCase {
  UInt128 value;
  int shift;
  UInt128 left;
  UInt128 right;
};

// Counts 63, 64 and 65 surround the point where a word moves over whole. Count 0 is an edge as
// well: bits carried across by a shift of 64 - count would then need a shift by 64, which C++
// leaves undefined for a 64-bit word. In kEnds >> 63 the low word joins its own top bit, now 1, to
// the high word shifted left by one, which is 2, and so becomes 3.
TEST(UInt128Test, ShiftsAcrossTheWords) {
  constexpr UInt128 kPattern{0x0123456789ABCDEF, 0xFEDCBA9876543210};
  constexpr UInt128 kEnds{0x8000000000000001, 0x8000000000000001};
  const ShiftCase cases[] = {
      {kPattern, 0, kPattern, kPattern},
      {kPattern,
       1,
       {0x02468ACF13579BDF, 0xFDB97530ECA86420},
       {0x0091A2B3C4D5E6F7, 0xFF6E5D4C3B2A1908}},
      {kPattern,
       4,
       {0x123456789ABCDEFF, 0xEDCBA98765432100},
       {0x00123456789ABCDE, 0xFFEDCBA987654321}},
      {kPattern, 63, {0xFF6E5D4C3B2A1908, 0}, {0, 0x02468ACF13579BDF}},
      {kPattern, 64, {0xFEDCBA9876543210, 0}, {0, 0x0123456789ABCDEF}},
      {kPattern, 65, {0xFDB97530ECA86420, 0}, {0, 0x0091A2B3C4D5E6F7}},
      {kPattern, 100, {0x6543210000000000, 0}, {0, 0x0000000000123456}},
      {kEnds, 0, kEnds, kEnds},
      {kEnds, 63, {0xC000000000000000, 0x8000000000000000}, {1, 3}},
      {kEnds, 64, {0x8000000000000001, 0}, {0, 0x8000000000000001}},
      {kEnds, 127, {0x8000000000000000, 0}, {0, 1}},
  };
  for (const ShiftCase& c : cases) {
    EXPECT_EQ(c.value << c.shift, c.left) << testing::PrintToString(c.value) << " << " << c.shift;
    EXPECT_EQ(c.value >> c.shift, c.right) << testing::PrintToString(c.value) << " >> " << c.shift;
  }
}

// The first row fails if the low words decide. The second fails if the words are compared as
// signed numbers, where kOnes would be -1 and so the smaller.
TEST(UInt128Test, ComparesByTheHighWordFirst) {
  const struct {
    UInt128 a;
    UInt128 b;
    std::strong_ordering order;
  } cases[] = {
      {{1, 0}, {0, kOnes}, std::strong_ordering::greater},
      {{kOnes, 0}, {0x7FFFFFFFFFFFFFFF, kOnes}, std::strong_ordering::greater},
      {{0, 1}, {0, 2}, std::strong_ordering::less},
      {{5, 1}, {5, kOnes}, std::strong_ordering::less},
      {{kOnes, kOnes}, {kOnes, kOnes}, std::strong_ordering::equal},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a <=> c.b, c.order)
        << testing::PrintToString(c.a) << ", " << testing::PrintToString(c.b);
    // C++ does not derive == from a <=> written by hand, so equality gets a check of its own.
    EXPECT_EQ(c.a == c.b, c.order == std::strong_ordering::equal);
  }
}

TEST(UInt128Test, CombinesBitsInBothWords) {
  constexpr UInt128 a{0xFF00FF00FF00FF00, 0x0F0F0F0F0F0F0F0F};
  constexpr UInt128 b{0x0FF00FF00FF00FF0, 0x00FF00FF00FF00FF};
  // The extra parentheses keep the macro from splitting the braced value at its comma. The two
  // words have different patterns, so exchanged words would show.
  EXPECT_EQ(a & b, (UInt128{0x0F000F000F000F00, 0x000F000F000F000F}));
  EXPECT_EQ(a | b, (UInt128{0xFFF0FFF0FFF0FFF0, 0x0FFF0FFF0FFF0FFF}));
}

// The quotient has 64 bits, so a row must keep the dividend's high word below the divisor; from
// there on the quotient would reach 2^64.
struct QuotientCase {
  UInt128 dividend;
  std::uint64_t divisor;
  std::uint64_t quotient;
  std::uint64_t remainder;
};

// To trace one row: {0x7FFFFFFFFFFFFFFF, kOnes} is 2^127 - 1. Dividing by 2^63 gives 2^64 - 1,
// which accounts for 2^127 - 2^63 and leaves 2^63 - 1.
TEST(UInt128Test, DividesByADivisorWithItsTopBitSet) {
  const QuotientCase cases[] = {
      {{0, 0}, kTopBit, 0, 0},
      // The largest quotients, and the reciprocals of the smallest and the
      // largest divisor.
      {{0x7FFFFFFFFFFFFFFF, kOnes}, kTopBit, kOnes, 0x7FFFFFFFFFFFFFFF},
      {{0xFFFFFFFFFFFFFFFE, kOnes}, kOnes, kOnes, 0xFFFFFFFFFFFFFFFE},
      {{0, kOnes}, kOnes, 1, 0},
      // By 10^19: the largest remainder, and none.
      {{0x8AC7230489E7FFFF, kOnes}, 0x8AC7230489E80000, kOnes, 0x8AC7230489E7FFFF},
      {{0x8AC7230489E7FFFF, 0x7538DCFB76180000}, 0x8AC7230489E80000, kOnes, 0},
      {{0x121FA00AD77D7423, 0x347E9A0F6729E000},
       0xFEDCBA9876543211,
       0x123456789ABCDEF0,
       0xFEDCBA9876543210},
      // Digits estimated from the divisor's high half too large, the first
      // or the second, by one or two, with the estimate 2^32 or more.
      {{0x8000000080000000, 0xD72BB8FA00000001},
       0x80000000FFFFFFFF,
       0xFFFFFFFF00000005,
       0x572BB8F400000006},
      {{0x000000017FFFFFFF, 0x7FFFFFFF7FFFFFFF},
       0x80000000FFFFFFFF,
       0x00000002FFFFFFF9,
       0x000000097FFFFFF8},
      {{0x8000000096C8DA19, 0x80000000FFFFFFFE},
       0xFFFFFFFF80000000,
       0x80000000D6C8DA19,
       0xEB646D0D7FFFFFFE},
      {{0x0000000100000001, 0x800000007FFFFFFF},
       0x8000000080000000,
       0x0000000200000000,
       0x800000007FFFFFFF},
      {{0x80000000FFFFFFFE, 0x7FFFFFFF7FFFFFFF},
       0x8000000180000000,
       0xFFFFFFFEFFFFFFFF,
       0x80000000FFFFFFFF},
      // With the reciprocal: a quotient estimated one too high, corrected
      // down, and one whose remainder is still the divisor or more after
      // that, corrected up.
      {{0xFFFFFFFFFFFCFF18, 0x07D4BEDC51431193},
       0xFFFFFFFFFFFCFF1A,
       0xFFFFFFFFFFFFFFFE,
       0x07D4BEDC513D0FC7},
      {{0x80000000000380EC, 0xFFFFFFFFFFFFFDF5},
       0x80000000000380EE,
       0xFFFFFFFFFFFFFFFE,
       0x000000000006FFD1},
  };
  for (const QuotientCase& c : cases) {
    // The direct division and the divisor prepared in advance have to give the same row, so an
    // edge found for one also guards the other.
    for (const QuotientAndRemainder division :
         {DivideWide(c.dividend, c.divisor), IntegerDivisor(c.divisor).Divide(c.dividend)}) {
      EXPECT_EQ(division.quotient, c.quotient)
          << testing::PrintToString(c.dividend) << " / " << std::hex << c.divisor;
      EXPECT_EQ(division.remainder, c.remainder)
          << testing::PrintToString(c.dividend) << " % " << std::hex << c.divisor;
    }
  }
}

TEST(UInt128Test, RefusesOperandsBeyondItsLimits) {
  EXPECT_THROW(DivideWide({0, 1}, kTopBit - 1), std::invalid_argument);
  // A high word equal to the divisor is the first to be refused: 2^127 / 2^63 is 2^64, one more
  // than the quotient can hold.
  EXPECT_THROW(DivideWide({kTopBit, 0}, kTopBit), std::invalid_argument);
  EXPECT_THROW(IntegerDivisor(kTopBit - 1), std::invalid_argument);
  // The divisor alone is acceptable here, so it is the dividend that Divide has to refuse.
  EXPECT_THROW(IntegerDivisor(kTopBit).Divide({kTopBit, 0}), std::invalid_argument);
  // Counts from 0 to 127 are valid, so -1 and 128 lie just outside the range at either end.
  for (const int shift : {-1, 128, 200}) {
    EXPECT_THROW(UInt128{1} << shift, std::out_of_range) << shift;
    EXPECT_THROW(UInt128{1} >> shift, std::out_of_range) << shift;
  }
}

// Numbers as 32-bit limbs, the least significant first, with arithmetic done
// the long way, limb by limb.
using Limbs = std::array<std::uint32_t, 4>;

// The casts keep the low 32 bits, so {1, 2} becomes the limbs {2, 0, 1, 0}.
Limbs LimbsOf(UInt128 x) {
  return {static_cast<std::uint32_t>(x.low), static_cast<std::uint32_t>(x.low >> 32),
          static_cast<std::uint32_t>(x.high), static_cast<std::uint32_t>(x.high >> 32)};
}

// Modulo 2^128.
Limbs Sum(const Limbs& a, const Limbs& b) {
  Limbs sum{};
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // Widened before adding, since a 32-bit sum would lose its carry. Two limbs and a carry of 1
    // make at most 2^33 - 1. The carry out of the last limb is dropped, which is what reduces the
    // sum modulo 2^128.
    carry += std::uint64_t{a[i]} + b[i];
    sum[i] = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
  return sum;
}

// Modulo 2^128.
Limbs Product(const Limbs& a, const Limbs& b) {
  Limbs product{};
  for (std::size_t i = 0; i < 4; ++i) {
    std::uint64_t carry = 0;
    // Stopping at i + j = 4 leaves out the limbs worth 2^128 or more. For operands of 64 bits
    // nothing is lost, as their product fits the four limbs.
    for (std::size_t j = 0; i + j < 4; ++j) {
      // This cannot overflow: (2^32 - 1)^2 plus a limb and a carry of at most 2^32 - 1 each is
      // exactly 2^64 - 1. For 0xFFFFFFFF squared, limb 0 becomes 1 and 0xFFFFFFFE is carried into
      // limb 1.
      carry += std::uint64_t{a[i]} * b[j] + product[i + j];
      product[i + j] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
  }
  return product;
}

// Two's complement: inverting the bits and adding 1 gives 2^128 - x, so adding the result
// subtracts x. For 0 the sum wraps back to 0. The parameter is a copy, so the caller's limbs stay
// as they are.
Limbs Negated(Limbs x) {
  for (std::uint32_t& limb : x) limb = ~limb;
  return Sum(x, {1, 0, 0, 0});
}

// Needs i from 0 to 127. Bit 37, for instance, is bit 5 of limb 1.
bool Bit(const Limbs& x, int i) {
  return (x[static_cast<std::size_t>(i / 32)] >> (i % 32) & 1) != 0;
}

// Bit by bit: a positive shift to the left, a negative one to the right.
Limbs Shifted(const Limbs& x, int shift) {
  Limbs shifted{};
  for (int i = 0; i < 128; ++i) {
    // Works back from the target: with shift 4, bit 4 comes from bit 0, and with shift -4, bit 0
    // comes from bit 4. A source outside 0 to 127 leaves the target bit 0, which is the zero fill.
    const int from = i - shift;
    if (from >= 0 && from < 128 && Bit(x, from))
      shifted[static_cast<std::size_t>(i / 32)] |= 1u << (i % 32);
  }
  return shifted;
}

// Words whose halves are often 0, 1 or all ones, so that carries and
// borrows run through them.
class OperandGenerator {
 public:
  // The first half is widened before it moves up, because shifting a 32-bit value by 32 is
  // undefined.
  std::uint64_t Word() { return std::uint64_t{Half()} << 32 | Half(); }
  UInt128 Wide() { return {Word(), Word()}; }
  // Exactly the counts that the shift operators accept; 128 would throw in the middle of the
  // random test.
  int Shift() { return std::uniform_int_distribution<int>(0, 127)(random_); }

 private:
  std::uint32_t Half() {
    constexpr std::uint32_t kEdges[] = {0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};
    // The upper bound is inclusive, so pick takes seven values, 0 to 6. The first six choose an
    // edge and 6, which is past the table, draws a random half; about six halves in seven are
    // therefore edges.
    const auto pick = std::uniform_int_distribution<std::size_t>(0, std::size(kEdges))(random_);
    return pick < std::size(kEdges) ? kEdges[pick] : static_cast<std::uint32_t>(random_());
  }

  // The fixed seed makes a failing case come back when the same build runs again.
  std::mt19937_64 random_{128};
};

constexpr int kRandomCases = 200'000;

TEST(UInt128Test, AgreesWithLongHandArithmeticOnRandomOperands) {
  OperandGenerator operands;
  for (int i = 0; i < kRandomCases; ++i) {
    const UInt128 a = operands.Wide();
    const UInt128 b = operands.Wide();
    const int shift = operands.Shift();
    // Built only for a failure: formatting every case would cost more than checking it.
    const auto context = [&] {
      return testing::Message() << testing::PrintToString(a) << ", " << testing::PrintToString(b)
                                << ", shift " << shift;
    };
    // ASSERT rather than EXPECT, so that one defect stops the test at its first case instead of
    // reporting up to 200,000 of them. Just the low words are multiplied, as MultiplyWide takes
    // 64-bit operands.
    ASSERT_EQ(LimbsOf(MultiplyWide(a.low, b.low)),
              Product(LimbsOf(UInt128{a.low}), LimbsOf(UInt128{b.low})))
        << context();
    ASSERT_EQ(LimbsOf(a + b), Sum(LimbsOf(a), LimbsOf(b))) << context();
    // The reference has no subtraction of its own; it adds the negative, which is the same modulo
    // 2^128.
    ASSERT_EQ(LimbsOf(a - b), Sum(LimbsOf(a), Negated(LimbsOf(b)))) << context();
    ASSERT_EQ(LimbsOf(a << shift), Shifted(LimbsOf(a), shift)) << context();
    ASSERT_EQ(LimbsOf(a >> shift), Shifted(LimbsOf(a), -shift)) << context();
    const Limbs a_limbs = LimbsOf(a);
    const Limbs b_limbs = LimbsOf(b);
    // Limbs start at the least significant, so the reverse iterators are needed to compare from
    // the top limb down.
    ASSERT_EQ(a < b, std::lexicographical_compare(a_limbs.rbegin(), a_limbs.rend(),
                                                  b_limbs.rbegin(), b_limbs.rend()))
        << context();
  }
}

// dividend = quotient * divisor + remainder, built the long way from a
// chosen quotient and remainder, must divide back into them.
TEST(UInt128Test, DividesBackWhatLongHandMultiplicationBuilt) {
  OperandGenerator operands;
  for (int i = 0; i < kRandomCases; ++i) {
    // Setting the top bit brings any word into the range of divisors that the division accepts.
    const std::uint64_t divisor = operands.Word() | kTopBit;
    const std::uint64_t quotient = operands.Word();
    std::uint64_t remainder = operands.Word();
    // One subtraction is enough: the divisor is at least 2^63, so a 64-bit word is less than twice
    // the divisor. With divisor 2^63, a remainder of 2^64 - 1 becomes 2^63 - 1.
    if (remainder >= divisor) remainder -= divisor;
    // With the remainder below the divisor, the total is at most 2^64 * divisor - 1. So the sum
    // does not wrap, and the dividend's high word stays below the divisor, as the division
    // requires.
    const Limbs dividend_limbs = Sum(Product(LimbsOf(UInt128{quotient}), LimbsOf(UInt128{divisor})),
                                     LimbsOf(UInt128{remainder}));
    const UInt128 dividend{std::uint64_t{dividend_limbs[3]} << 32 | dividend_limbs[2],
                           std::uint64_t{dividend_limbs[1]} << 32 | dividend_limbs[0]};
    for (const QuotientAndRemainder division :
         {DivideWide(dividend, divisor), IntegerDivisor(divisor).Divide(dividend)}) {
      ASSERT_EQ(division.quotient, quotient)
          << testing::PrintToString(dividend) << " / " << std::hex << divisor;
      ASSERT_EQ(division.remainder, remainder)
          << testing::PrintToString(dividend) << " % " << std::hex << divisor;
    }
  }
}

}  // namespace
}  // namespace calc
