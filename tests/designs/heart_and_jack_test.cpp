#include <gtest/gtest.h>

#include "designs/draw_design.h"
#include "platform/fill_tiles.h"
#include "platform/screen.h"

namespace jk {
namespace {

GraphicsScreen drawn(int slot) {
  Screen screen;
  screen.setMode(ScreenMode::Graphics);
  drawDesign(screen, slot);
  return screen.graphics();
}

int tileBit(int x, int y) {
  return (static_cast<unsigned char>(diagonalTile[static_cast<std::size_t>(y) % 8]) >>
          (7 - x % 8)) &
         1;
}

TEST(Heart, InsideIsStripedWithTheDiagonalTileAnchoredToTheScreen) {
  const GraphicsScreen g = drawn(14);
  // Points well inside both lobes and the point of the heart, away from the outline.
  for (auto [x, y] : {std::pair{110, 15}, {95, 12}, {130, 10}, {110, 24}, {88, 16}, {135, 16}}) {
    EXPECT_EQ(g.pixel(x, y), tileBit(x, y)) << x << "," << y;
  }
  // The dip, the tip and the lobes' tops are outline.
  EXPECT_EQ(g.pixel(110, 10), 1);
  EXPECT_EQ(g.pixel(108, 31), 1);
  EXPECT_EQ(g.pixel(132, 3), 1);
}

TEST(JackOLantern, EyesNoseMouthAndStemAreSolidAndThePumpkinIsNot) {
  const GraphicsScreen g = drawn(15);
  // Inside each feature, away from where its fill starts: the fill reached the whole of it.
  for (auto [x, y] : {std::pair{100, 15},
                      {99, 16},
                      {119, 16},
                      {121, 16},
                      {110, 19},
                      {108, 25},
                      {115, 25},
                      {104, 25}}) {
    EXPECT_EQ(g.pixel(x, y), 1) << "solid part " << x << "," << y;
  }
  // The body of the pumpkin between the features stays open.
  for (auto [x, y] : {std::pair{88, 18}, {132, 18}, {110, 14}, {90, 26}, {128, 26}}) {
    EXPECT_EQ(g.pixel(x, y), 0) << "pumpkin body " << x << "," << y;
  }
  // The pumpkin's extremes.
  EXPECT_EQ(g.pixel(80, 18), 1);
  EXPECT_EQ(g.pixel(140, 18), 1);
  EXPECT_EQ(g.pixel(110, 6), 1);
  EXPECT_EQ(g.pixel(110, 30), 1);
}

}  // namespace
}  // namespace jk
