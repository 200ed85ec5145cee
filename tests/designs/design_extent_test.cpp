/*
 * Draws each picture of the design catalogue on a fresh graphics screen and scans every pixel for
 * strays. A parameterised test takes the entries that have a drawing and compares each lit pixel
 * with the extent stored in the entry, with a fixed frame and with the title's corner. A second
 * test draws slots without a picture and expects the screen's version to stand still.
 */
#include <gtest/gtest.h>

#include <vector>

#include "designs/design_catalogue.h"
#include "designs/draw_design.h"
#include "platform/screen.h"

namespace jk {

// How a failing case names its picture (found by argument lookup, so beside Design).
void PrintTo(const Design& d, std::ostream* out) {
  *out << "slot " << d.slot << " " << d.name << " x " << d.extent.x0 << ".." << d.extent.x1 << " y "
       << d.extent.y0 << ".." << d.extent.y1;
}

namespace {

std::vector<Design> pictures() {
  std::vector<Design> out;
  for (const Design& design : DesignCatalogue) {
    if (design.draw) out.push_back(design);
  }
  return out;
}

class DesignExtent : public ::testing::TestWithParam<Design> {};

TEST_P(DesignExtent, StaysInsideItsExtentAndClearOfTheTitle) {
  const Design& d = GetParam();
  const PictureExtent& e = d.extent;
  Screen screen;
  screen.setMode(ScreenMode::Graphics);
  drawDesign(screen, d.slot);
  const auto& g = screen.graphics();
  int outside = 0;
  int lit = 0;
  for (int y = 0; y < GraphicsScreen::Height; ++y) {
    for (int x = 0; x < GraphicsScreen::Width; ++x) {
      if (!g.pixel(x, y)) continue;
      ++lit;
      const bool inside = x >= e.x0 && x <= e.x1 && y >= e.y0 && y <= e.y1;
      // The frame is fixed here, so a catalogue extent that is itself too wide still fails.
      const bool inFrame = x >= 40 && x <= 200 && y <= 40;
      // A pixel at (190, 10) lies in the frame but fails here; (190, 16) is below the corner and
      // passes.
      const bool clearOfTitle = !(x >= 186 && y < 16);
      if (!inside || !inFrame || !clearOfTitle) {
        // Every stray pixel is counted, but only the first five are reported one by one, so a
        // flood does not bury the log.
        if (++outside <= 5) ADD_FAILURE() << d.name << ": pixel at (" << x << ", " << y << ")";
      }
    }
  }
  EXPECT_EQ(outside, 0) << d.name;
  // A leaking fill floods far more than a picture ever covers.
  EXPECT_LT(lit, (e.x1 - e.x0 + 1) * (e.y1 - e.y0 + 1)) << d.name;
}

INSTANTIATE_TEST_SUITE_P(AllDesigns, DesignExtent, ::testing::ValuesIn(pictures()),
                         [](const auto& info) { return "slot" + std::to_string(info.param.slot); });

TEST(DesignCatalogue, EmptySlotsDrawNothing) {
  for (int slot : {5, 34, 35, 36, 37, 38, 39, 40}) {
    Screen screen;
    screen.setMode(ScreenMode::Graphics);
    const auto before = screen.version();
    drawDesign(screen, slot);
    EXPECT_EQ(screen.version(), before) << slot;
  }
}

}  // namespace
}  // namespace jk
