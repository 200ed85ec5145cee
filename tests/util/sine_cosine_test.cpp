#include "util/sine_cosine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace jk {
namespace {

// The program takes sines without the maths library; the tests hold it to the library's answers.
TEST(SineCosine, WithinAFewUnitsInTheLastPlaceAllRoundTheCircle) {
  for (double t = -40.0; t <= 40.0; t += 0.0137) {
    const SineCosine got = sineCosine(t);
    EXPECT_NEAR(got.sine, std::sin(t), 4e-16) << t;
    EXPECT_NEAR(got.cosine, std::cos(t), 4e-16) << t;
  }
  // Out to the edge of the range it is meant for.
  for (double t = -SineCosineRange; t <= SineCosineRange; t += 0.987) {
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
