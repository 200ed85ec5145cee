/*
 * Draws slot 22 afresh before each test and looks at single pixels of the result. The word is
 * compared with the same text written on an empty screen, the burst is only checked to reach past
 * the word, and the fill is compared with the tile it repeats.
 */
#include <gtest/gtest.h>

#include "designs/draw_design.h"
#include "platform/fill_tiles.h"
#include "platform/screen.h"

namespace jk {
namespace {

class FirecrackerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen.setMode(ScreenMode::Graphics);
    drawDesign(screen, 22);
  }
  Screen screen;
};

TEST_F(FirecrackerTest, BangStandsClearInItsFourCells) {
  Screen word;
  word.setMode(ScreenMode::Graphics);
  // Row 2 and column 11 start at pixel (80, 8), so four letters of 8 by 8 cover x 80..111 and y
  // 8..15.
  word.locate(2, 11);
  word.writeText("BANG");
  for (int y = 8; y <= 15; ++y) {
    for (int x = 80; x <= 111; ++x) {
      EXPECT_EQ(screen.graphics().pixel(x, y), word.graphics().pixel(x, y)) << x << "," << y;
    }
  }
  // The burst reaches out beyond the word on both sides.
  int burstLeft = 0, burstRight = 0;
  for (int y = 1; y <= 20; ++y) {
    for (int x = 55; x < 80; ++x) burstLeft += screen.graphics().pixel(x, y);
    for (int x = 112; x <= 144; ++x) burstRight += screen.graphics().pixel(x, y);
  }
  EXPECT_GT(burstLeft, 0);
  EXPECT_GT(burstRight, 0);
}

TEST_F(FirecrackerTest, BothBodiesCarryTheCheckerAroundTheirSeeds) {
  for (int seedX : {80, 120}) {
    for (int y = 24; y <= 26; ++y) {
      for (int x = seedX - 2; x <= seedX + 2; ++x) {
        const auto row = static_cast<unsigned char>(checkerTile[y % 8]);
        // The tile is anchored to the screen, not to the seed, with the leftmost pixel in the top
        // bit: x 82 gives 82 % 8 = 2 and so bit 5.
        EXPECT_EQ(screen.graphics().pixel(x, y), (row >> (7 - x % 8)) & 1) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace jk
