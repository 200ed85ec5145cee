#include <gtest/gtest.h>

#include "designs/draw_design.h"
#include "platform/screen.h"

namespace jk {
namespace {

struct SpineRun {
  int x, y0, y1;
};

// The spines of the cactus: seven runs of dots on every second pixel row, 41 dots in all.
constexpr SpineRun Spines[] = {{56, 9, 21},  {69, 9, 17}, {79, 3, 17}, {93, 3, 11},
                               {93, 21, 31}, {102, 3, 7}, {116, 2, 14}};
constexpr int SpineDots = 41;

TEST(Cactus, SpinesAreSeparateDotsOnEverySecondRow) {
  Screen screen;
  screen.setMode(ScreenMode::Graphics);
  drawDesign(screen, 23);
  const auto& g = screen.graphics();
  // The lit pixels along the runs, counted in the drawing: dots on every row, or a missing run,
  // would not add up to the 41 dots.
  int lit = 0;
  for (const auto& run : Spines) {
    for (int y = run.y0; y <= run.y1; ++y) lit += g.pixel(run.x, y);
    for (int y = run.y0; y <= run.y1; y += 2) {
      EXPECT_EQ(g.pixel(run.x, y), 1) << "spine at (" << run.x << ", " << y << ")";
    }
  }
  EXPECT_EQ(lit, SpineDots);
}

}  // namespace
}  // namespace jk
