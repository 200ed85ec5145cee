#include <gtest/gtest.h>

#include "designs/draw_design.h"
#include "platform/screen.h"

namespace jk {
namespace {

struct SpineRun {
  int x, y0, y1;
};

// The spines of the cactus: seven columns of dots on every second pixel row.
constexpr SpineRun Spines[] = {{56, 9, 21},  {69, 9, 17}, {79, 3, 17}, {93, 3, 11},
                               {93, 21, 31}, {102, 3, 7}, {116, 2, 14}};

TEST(Cactus, SpinesAreSeparateDotsOnEverySecondRow) {
  Screen screen;
  screen.setMode(ScreenMode::Graphics);
  drawDesign(screen, 23);
  const auto& g = screen.graphics();
  int dots = 0;
  for (const auto& run : Spines) {
    for (int y = run.y0; y <= run.y1; y += 2, ++dots) {
      EXPECT_EQ(g.pixel(run.x, y), 1) << "spine at (" << run.x << ", " << y << ")";
      // The rows between the dots of a run stay dark, or the spines would read as a rib.
      if (y < run.y1) {
        EXPECT_EQ(g.pixel(run.x, y + 1), 0) << "below (" << run.x << ", " << y << ")";
      }
    }
  }
  EXPECT_EQ(dots, 41);
}

}  // namespace
}  // namespace jk
