/*
 * Draws slot 18 before each test and compares it with shapes drawn separately. The comparison runs
 * one way: each lit reference pixel must be lit in the snowman, while extra pixels go uncounted.
 * The hat is checked directly, as a solid block of pixels.
 */
#include <gtest/gtest.h>

#include "designs/draw_design.h"
#include "platform/screen.h"

namespace jk {
namespace {

// Every lit pixel of the reference drawing is lit in the snowman.
int missingPixels(const GraphicsScreen& snowman, const GraphicsScreen& reference) {
  int missing = 0;
  for (int y = 0; y < GraphicsScreen::Height; ++y) {
    for (int x = 0; x < GraphicsScreen::Width; ++x) {
      if (reference.pixel(x, y) && !snowman.pixel(x, y)) ++missing;
    }
  }
  return missing;
}

class SnowmanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen.setMode(ScreenMode::Graphics);
    drawDesign(screen, 18);
  }
  Screen screen;
};

TEST_F(SnowmanTest, BodyAndFourButtonsStandWhole) {
  GraphicsScreen reference;
  reference.drawCircle(110, 25, 14);
  for (int y : {20, 23, 26, 29}) reference.drawCircle(110, y, 2);
  EXPECT_EQ(missingPixels(screen.graphics(), reference), 0);
}

TEST_F(SnowmanTest, HeadKeepsWhatTheWipingArcLeaves) {
  GraphicsScreen reference;
  reference.drawCircle(110, 14, 9);
  // Drawn after the circle, since it takes pixels out of the reference that the snowman need not
  // have.
  reference.drawArc(110, 14, 8, 0, 0.985, 2.156);
  EXPECT_EQ(missingPixels(screen.graphics(), reference), 0);
}

TEST_F(SnowmanTest, HatIsSolidAroundItsSeed) {
  const auto& g = screen.graphics();
  for (int x = 107; x <= 113; ++x) {
    for (int y = 6; y <= 8; ++y) EXPECT_EQ(g.pixel(x, y), 1) << x << "," << y;
  }
}

}  // namespace
}  // namespace jk
