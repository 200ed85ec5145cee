/*
 * Holds the conversions between text and numbers to worked values: reading a number off the front
 * of a field, rounding to a whole number, and writing a number as text.
 */
#include "util/number_text.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <cmath>

namespace jk {
namespace {

struct ReadCase {
  const char* field;
  float value;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << "\"" << c.field << "\" reads " << c.value;
}

class ReadNumber : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumber, ReadsTheLeadingNumber) {
  EXPECT_FLOAT_EQ(readNumber(GetParam().field), GetParam().value) << "'" << GetParam().field << "'";
}

// Reading stops at the first character that cannot continue the number, and a field that starts
// with none gives 0. D marks an exponent as E does, so 1D2 is 100, while 3e has no exponent digits
// and stays 3.
INSTANTIATE_TEST_SUITE_P(Fields, ReadNumber,
                         ::testing::Values(ReadCase{"  12", 12}, ReadCase{"12abc", 12},
                                           ReadCase{"1 987", 1}, ReadCase{".5", 0.5f},
                                           ReadCase{"1e9", 1e9f}, ReadCase{"&H10", 0},
                                           ReadCase{"", 0}, ReadCase{"abc", 0},
                                           ReadCase{"-3.25", -3.25f}, ReadCase{"+7", 7},
                                           ReadCase{"2.5.1", 2.5f}, ReadCase{"1D2", 100},
                                           ReadCase{"3e", 3}, ReadCase{"4E+1x", 40},
                                           ReadCase{"-", 0}, ReadCase{"1987.5", 1987.5f}),
                         test::CaseName());

TEST(ReadNumber, HugeExponentIsInfiniteNotAnError) {
  EXPECT_TRUE(std::isinf(readNumber("1e99")));
}

// A tie goes to the even neighbour, so 1809.5 and 1810.5 both give 1810.
TEST(WholeNumber, RoundsHalvesToEven) {
  EXPECT_EQ(wholeNumber(1809.5), 1810);
  EXPECT_EQ(wholeNumber(1810.5), 1810);
  EXPECT_EQ(wholeNumber(79.6), 80);
  EXPECT_EQ(wholeNumber(0.5), 0);
  EXPECT_EQ(wholeNumber(-2.5), -2);
}

// Zero and positive numbers have a space where the minus would stand, and a zero before the point
// is dropped.
TEST(NumberText, StandardForm) {
  EXPECT_EQ(numberText(1987), " 1987");
  EXPECT_EQ(numberText(-3), "-3");
  EXPECT_EQ(numberText(0), " 0");
  EXPECT_EQ(numberText(0.5), " .5");
  EXPECT_EQ(numberText(1987.5), " 1987.5");
}

}  // namespace
}  // namespace jk
