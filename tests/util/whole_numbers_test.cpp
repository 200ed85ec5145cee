#include "util/whole_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "util/sine_cosine.h"

namespace jk {
namespace {

// The program rounds without the maths library; the tests hold it to the library's answers.
TEST(WholeNumbers, AgreeWithTheMathsLibraryToTheBit) {
  const double inf = std::numeric_limits<double>::infinity();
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
    EXPECT_EQ(std::signbit(nearestWhole(v)), std::signbit(std::nearbyint(v)));
    EXPECT_EQ(nearestWhole(v), std::nearbyint(v));
    EXPECT_EQ(std::signbit(wholeBelow(v)), std::signbit(std::floor(v)));
    EXPECT_EQ(wholeBelow(v), std::floor(v));
    EXPECT_EQ(std::signbit(wholeAbove(v)), std::signbit(std::ceil(v)));
    EXPECT_EQ(wholeAbove(v), std::ceil(v));
  }
  EXPECT_TRUE(std::isnan(nearestWhole(std::nan(""))));
  EXPECT_TRUE(std::isnan(wholeBelow(std::nan(""))));
  EXPECT_TRUE(std::isnan(wholeAbove(std::nan(""))));
}

TEST(SineCosine, WithinAFewUnitsInTheLastPlaceAllRoundTheCircle) {
  for (double t = -40.0; t <= 40.0; t += 0.0137) {
    const SineCosine got = sineCosine(t);
    EXPECT_NEAR(got.sine, std::sin(t), 4e-16) << t;
    EXPECT_NEAR(got.cosine, std::cos(t), 4e-16) << t;
  }
  const SineCosine quarter = sineCosine(std::numbers::pi / 2);
  EXPECT_EQ(quarter.sine, 1.0);
  EXPECT_NEAR(quarter.cosine, 0.0, 1e-16);
  EXPECT_EQ(sineCosine(0.0).sine, 0.0);
  EXPECT_EQ(sineCosine(0.0).cosine, 1.0);
}

// An arc's points are rounded to pixels: over the radii and angles a picture can use, they land
// on the same pixels as with the maths library.
TEST(SineCosine, ArcPointsLandOnTheSamePixelsAsTheLibrarys) {
  for (int r = 1; r <= 320; ++r) {
    const int steps = 4 * r * 7;
    for (int i = 0; i <= steps; ++i) {
      const double t = 7.0 * i / steps;
      const SineCosine got = sineCosine(t);
      ASSERT_EQ(std::nearbyint(r * got.cosine), std::nearbyint(r * std::cos(t))) << r << " " << t;
      ASSERT_EQ(std::nearbyint(r * got.sine), std::nearbyint(r * std::sin(t))) << r << " " << t;
    }
  }
}

}  // namespace
}  // namespace jk
