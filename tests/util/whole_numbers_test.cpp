/*
 * Runs three rounding functions, to nearest, down and up, beside nearbyint, floor and ceil over
 * values chosen for ties, signed zeros, huge sizes and infinities, with NaN checked apart.
 */
#include "util/whole_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace jk {
namespace {

// The program rounds without the maths library; the tests hold it to the library's answers.
TEST(WholeNumbers, AgreeWithTheMathsLibraryToTheBit) {
  const double inf = std::numeric_limits<double>::infinity();
  // 4503599627370495.5 is 2^52 - 0.5, the largest double with a fractional part; 9007199254740993
  // is 2^53 + 1, which no double holds, so it is stored as 2^53.
  const double values[] = {0.0,
                           -0.0,
                           0.4,
                           -0.4,
                           0.5,
                           -0.5,
                           1.5,
                           2.5,
                           -2.5,
                           2.4999,
                           3.0,
                           -3.0,
                           -3.5,
                           1e-300,
                           -1e-300,
                           1e15 + 0.5,
                           -1e15 - 0.5,
                           4503599627370495.5,
                           9007199254740993.0,
                           1e300,
                           -1e300,
                           inf,
                           -inf,
                           123456.789,
                           -0.999999999};
  for (const double v : values) {
    SCOPED_TRACE(v);
    // Signs are compared on their own because 0.0 == -0.0: nearbyint(-0.4) is -0.0, and a plain
    // 0.0 would pass the equality check alone.
    EXPECT_EQ(std::signbit(nearestWhole(v)), std::signbit(std::nearbyint(v)));
    EXPECT_EQ(nearestWhole(v), std::nearbyint(v));
    EXPECT_EQ(std::signbit(wholeBelow(v)), std::signbit(std::floor(v)));
    EXPECT_EQ(wholeBelow(v), std::floor(v));
    EXPECT_EQ(std::signbit(wholeAbove(v)), std::signbit(std::ceil(v)));
    EXPECT_EQ(wholeAbove(v), std::ceil(v));
  }
  // NaN equals nothing, itself included, so the loop's equality checks could not take it.
  EXPECT_TRUE(std::isnan(nearestWhole(std::nan(""))));
  EXPECT_TRUE(std::isnan(wholeBelow(std::nan(""))));
  EXPECT_TRUE(std::isnan(wholeAbove(std::nan(""))));
}

}  // namespace
}  // namespace jk
